/*
 * Walks the catalog's effects directory and registers one prefab for each data file, named after
 * the file's stem.
 */
#include "content/prefabs/EffectPrefabs.h"

#include "content/ContentFiles.h"
#include "engine/assets/Assets.h"
#include "engine/render/ParticlePlayer.h"

namespace content {

void RegisterEffectPrefabs(const Catalog& catalog) {
    for (const auto& file : DataFilesIn(catalog.directory / "effects")) {
        const std::string name = file.stem();
        // The effect is looked up here, at registration, and not when the prefab is built.
        Assets::current().Register("effects/" + name, [effect = catalog.art.effect(name)](SceneObject& root) {
            root.Add<ParticlePlayer>(effect);
        });
    }
}

}  // namespace content
