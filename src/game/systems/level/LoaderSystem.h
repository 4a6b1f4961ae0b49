// Keeps the loading overlay on unless both the level and the hero are shown and set up.
#pragma once

#include "game/world/System.h"

namespace Game {

class LoaderSystem : public System {
public:
    LoaderSystem(Contexts& contexts, Handle<SceneObject> loader);

    void Execute() override;

private:
    Contexts& _contexts;
    Handle<SceneObject> _loader;
};

}  // namespace Game
