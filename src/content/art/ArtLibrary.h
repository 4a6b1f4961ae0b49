// The models, icons and particle effects under assets/, by name. Each is read once, when it is first asked for; a
// missing or broken one throws an error that names its file.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/Prelude.h"
#include "engine/assets/DataNode.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Texture.h"

namespace content {

class ArtLibrary {
public:
    explicit ArtLibrary(std::filesystem::path assets) : _assets(std::move(assets)) {}

    // models/NAME.glb, as in "units/raider".
    ModelRef model(const std::string& name) const;
    // icons/NAME.svg
    TextureRef icon(const std::string& name) const;
    // effects/NAME.yaml
    ParticleEffectRef effect(const std::string& name) const;
    ParticleEffectRef EffectNamedBy(const DataNode& field) const;

private:
    std::filesystem::path _assets;
    mutable std::map<std::string, ModelRef> _models;
    mutable std::map<std::string, TextureRef> _icons;
    mutable std::map<std::string, ParticleEffectRef> _effects;
};

}  // namespace content
