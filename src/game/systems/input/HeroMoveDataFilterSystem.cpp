/*
 * Rewrites the joystick reading in place, so whatever reads it later in the frame gets the
 * filtered deflection. It therefore has to run after the reading is created and before the hero is
 * moved by it.
 */
#include "game/systems/input/HeroMoveDataFilterSystem.h"

#include <cmath>

#include "game/utils/Fighters.h"

namespace Game {

HeroMoveDataFilterSystem::HeroMoveDataFilterSystem(Contexts& contexts, const GameSettings& gameSettings)
    : _contexts(contexts),
      _gameSettings(gameSettings),
      _joystickGroup(contexts.input.GetGroup(InputMatcher::JoystickPosition)) {}

void HeroMoveDataFilterSystem::Execute() {
    const GameEntity hero = _contexts.game.heroEntity();
    const InputEntity joystick = _joystickGroup.first();
    if (!joystick || !IsAliveAndShown(hero)) return;

    using enum HeroMoveDataFilterKey;
    Vec2& stick = joystick.joystickPosition().position;
    const Vec3 heading(stick.x, 0, stick.y);
    const float turn = Angle(ObjectOf(hero)->forward(), heading);
    // The cosine is 1 with the stick pointing where the hero faces, 0 at a right angle and -1
    // straight back.
    Values values{{JoystickSpeed, glm::length(stick)}, {CosDirection, std::cos(Radians(turn))}};
    Run(values, _gameSettings.heroMoveDataFilterSettings.conditions);

    // Only the length changes: if the curves halve a stick of (0.6, 0.8), whose length is 1, (0.3,
    // 0.4) is written back.
    const Vec3 filtered = Normalized(heading) * values[JoystickSpeed];
    stick = {filtered.x, filtered.z};
}

}  // namespace Game
