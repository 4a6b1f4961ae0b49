#include "content/prefabs/EffectPrefabs.h"

#include "engine/assets/Assets.h"
#include "engine/render/ParticlePlayer.h"

namespace content {

void RegisterEffectPrefabs(const Catalog& catalog) {
    for (const auto& file : std::filesystem::directory_iterator(catalog.directory / "effects")) {
        if (file.path().extension() != ".yaml") continue;
        const std::string name = file.path().stem();
        Assets::current().Register("effects/" + name, [effect = catalog.art.effect(name)](SceneObject& root) {
            root.Add<ParticlePlayer>(effect);
        });
    }
}

}  // namespace content
