// Game time, real time and the calendar. Each is one value for the whole frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/Facility.h"

namespace engine {

class Clock : public Facility<Clock> {
public:
    // A longer frame counts as this long, so that a hitch does not throw the world forward.
    static constexpr float kMaxDelta = 0.1f;

    void Advance(float realSeconds);

    // This frame's seconds of game time: 0 while the time scale is 0.
    float deltaTime() const { return _deltaTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    double time() const { return _time; }
    // Real seconds since the start, long frames counted in full.
    double unscaledTime() const { return _unscaledTime; }
    std::int64_t frame() const { return _frame; }

    float timeScale() const { return _timeScale; }
    // Takes effect with the next frame.
    void setTimeScale(float scale) { _timeScale = scale; }

    // The local date, unless one was set.
    std::chrono::year_month_day today() const;
    void setToday(std::chrono::year_month_day date) { _today = date; }

private:
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    double _time = 0;
    double _unscaledTime = 0;
    std::int64_t _frame = 0;
    std::optional<std::chrono::year_month_day> _today;
};

inline float DeltaTime() {
    return Clock::current().deltaTime();
}

}  // namespace engine
