/*
 * Finds art by name under the assets folder and keeps what it has read in one map for each kind.
 * All three lookups go through LoadOnce, so later requests for a name share the first one's
 * object.
 */
#include "content/art/ArtLibrary.h"

#include "content/art/ParticleEffectReader.h"

namespace content {
namespace {

// The reference stays good even if `load` adds entries, as a std::map doesn't move its elements.
// When `load` throws, the entry is left empty and the next request reads the file again.
template <class Ref, class Load>
Ref LoadOnce(std::map<std::string, Ref>& loaded, const std::string& name, Load load) {
    Ref& asset = loaded[name];
    if (!asset) asset = load();
    return asset;
}

}  // namespace

ModelRef ArtLibrary::model(const std::string& name) const {
    return LoadOnce(_models, name, [&] { return Model::Load(_assets / "models" / (name + ".glb")); });
}

TextureRef ArtLibrary::icon(const std::string& name) const {
    return LoadOnce(_icons, name, [&] { return Texture::Load(_assets / "icons" / (name + ".svg")); });
}

ParticleEffectRef ArtLibrary::effect(const std::string& name) const {
    return LoadOnce(_effects, name,
                    [&] { return ReadParticleEffect(DataNode::Load(_assets / "effects" / (name + ".yaml"))); });
}

ParticleEffectRef ArtLibrary::EffectNamedBy(const DataNode& field) const {
    const auto name = field.As<std::string>();
    // Checked before loading so that the error points at the field with the wrong name, not at a
    // file nobody wrote.
    field.Require(exists(_assets / "effects" / (name + ".yaml")), "there is no such effect");
    return effect(name);
}

}  // namespace content
