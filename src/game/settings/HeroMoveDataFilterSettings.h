// The curves that reshape the joystick's deflection before it moves the hero.
#pragma once

#include "game/data/Enums.h"
#include "game/settings/BaseDataFilterSettings.h"

namespace Game {

using HeroMoveDataFilterSettings = BaseDataFilterSettings<HeroMoveDataFilterKey>;

}  // namespace Game
