// Counts down the seconds until the next wave.
#pragma once

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Game {

struct EnemyWaveTimerControllerFields {
    Handle<Text> _value;
};

class EnemyWaveTimerController : public Component, private EnemyWaveTimerControllerFields {
public:
    explicit EnemyWaveTimerController(EnemyWaveTimerControllerFields fields) : EnemyWaveTimerControllerFields(fields) {}

    void SetValue(int value) { _value->setText(fmt::format("{:02}", value)); }
};

}  // namespace Game
