// Shows how long an endless run has lasted.
#pragma once

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/data/MinutesAndSeconds.h"

namespace Game {

struct TimerControllerFields {
    Handle<Text> _timer;
};

class TimerController : public Component, private TimerControllerFields {
public:
    explicit TimerController(TimerControllerFields fields) : TimerControllerFields(fields) {}

    void SetValue(float value) {
        const auto [minutes, seconds] = MinutesAndSeconds::Of(value);
        // Two digits are a minimum: 2 minutes and 5 seconds read 02:05, while 100 minutes and 5
        // seconds widen to 100:05 instead of being cut.
        _timer->setText(fmt::format("{:02}:{:02}", minutes, seconds));
    }
};

}  // namespace Game
