// The whole game without its window: an engine on which the catalog's scenes and prefabs are registered. The program,
// the tests and the tools all run this one game.
#pragma once

#include <memory>

#include "content/Catalog.h"
#include "content/kit/Icons.h"
#include "engine/Engine.h"
#include "game/data/Scenes.h"

namespace content {

class Application {
public:
    // The first scene wakes at the end of the first frame. Throws a ContentError for an address that leads nowhere.
    explicit Application(std::shared_ptr<const Catalog> catalog, const EngineOptions& options = {},
                         int firstScene = Scenes::kBoot, std::string_view preferredLanguage = {});

    const Catalog& catalog() const { return *_catalog; }
    Engine& engine() { return _engine; }

private:
    void RegisterScenes();
    void RegisterPrefabs();
    void CheckAddresses() const;

    // The scenes refer to the catalog, so it must outlive the engine.
    std::shared_ptr<const Catalog> _catalog;
    kit::Icons _icons{_catalog->art};
    Engine _engine;
};

}  // namespace content
