/*
 * Sets the main camera to the hero's position plus the configured offset on every run, with no
 * smoothing.
 */
#include "game/systems/input/CameraMoveSystem.h"

#include "engine/render/Camera.h"
#include "game/utils/ShownObjects.h"

namespace Game {

CameraMoveSystem::CameraMoveSystem(Contexts& contexts, const RenderingSettings& settings)
    : _contexts(contexts), _settings(settings) {}

void CameraMoveSystem::Execute() {
    const GameEntity hero = _contexts.game.heroEntity();
    // Until the hero is inited and has an object, the camera stays where it is.
    if (!_contexts.rendering.hasMainCamera() || !hero.isInited() || !ObjectOf(hero)) return;
    _contexts.rendering.mainCamera().camera->object().setPosition(PositionOf(hero) + _settings.cameraPosition);
}

}  // namespace Game
