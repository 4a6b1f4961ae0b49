/*
 * Works out the overlay's state afresh on every run, so it comes back if the level or the hero
 * stops being ready.
 */
#include "game/systems/level/LoaderSystem.h"

#include "game/utils/ShownObjects.h"

namespace Game {

LoaderSystem::LoaderSystem(Contexts& contexts, Handle<SceneObject> loader) : _contexts(contexts), _loader(loader) {}

void LoaderSystem::Execute() {
    _loader->SetActive(!IsReady(_contexts.game.levelEntity()) || !IsReady(_contexts.game.heroEntity()));
}

}  // namespace Game
