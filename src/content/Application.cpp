/*
 * Sets up the engine and fills it with the catalog's content. The engine is a member, so it exists
 * before the constructor's body asks for the current localization and scenes. The body then goes
 * in a fixed order: texts, scenes, prefabs, the check of addresses, and last the loading of the
 * first scene.
 */
#include "content/Application.h"

#include "content/prefabs/EffectPrefabs.h"
#include "content/prefabs/LevelPrefabs.h"
#include "content/prefabs/PropPrefabs.h"
#include "content/prefabs/UnitPrefabs.h"
#include "content/prefabs/WidgetPrefabs.h"
#include "content/scenes/BootScene.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/MenuScene.h"
#include "engine/assets/Assets.h"
#include "engine/localization/Localization.h"

namespace content {

Application::Application(std::shared_ptr<const Catalog> catalog, const EngineOptions& options, int firstScene,
                         std::string_view preferredLanguage)
    : _catalog(std::move(catalog)), _engine(options) {
    Localization::current().Initialize(_catalog->locales, preferredLanguage);
    RegisterScenes();
    RegisterPrefabs();
    // Has to follow the registration of the prefabs, since an address that leads to one would
    // otherwise be reported as leading nowhere.
    CheckAddresses();
    Scene::current().Load(firstScene);
}

void Application::RegisterScenes() {
    const auto add = [this](int index, std::string name, void (*build)(SceneObject&, const Catalog&)) {
        // The stored function keeps `this` and asks for the catalog each time the scene is built,
        // so the Application must stay where it is while its scenes can be loaded.
        Scene::current().Register(index, std::move(name), [this, build](SceneObject& root) { build(root, catalog()); });
    };
    add(Scenes::kBoot, "BootScene", BuildBootScene);
    add(Scenes::kMainMenu, "MenuScene", BuildMenuScene);
    add(Scenes::kLevel, "LevelScene", BuildLevelScene);
}

void Application::RegisterPrefabs() {
    RegisterLevelPrefabs(catalog());
    RegisterUnitPrefabs(catalog());
    RegisterPropPrefabs(catalog());
    RegisterEffectPrefabs(catalog());
    RegisterWidgetPrefabs();
}

void Application::CheckAddresses() const {
    // The fault is raised through the field itself, so the error can tell where the address was
    // written.
    for (const DataNode& field : _catalog->addressFields) {
        const AssetReference reference{field.As<std::string>()};
        if (!Assets::current().Has(reference))
            field.Fail(fmt::format("nothing has the address \"{}\"", reference.address));
    }
}

}  // namespace content
