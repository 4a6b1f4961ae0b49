/*
 * Advances game and real time once per frame, and reads the date.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <ctime>

namespace engine {

void Clock::Advance(float realSeconds) {
    // Only the deltas are capped: a 0.5 s frame at scale 2 adds 0.2 to `_time` but 0.5 to
    // `_unscaledTime`.
    _unscaledDeltaTime = std::clamp(realSeconds, 0.0f, kMaxDelta);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;
    _unscaledTime += std::max(realSeconds, 0.0f);
    ++_frame;
}

std::chrono::year_month_day Clock::today() const {
    if (_today) return *_today;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

}  // namespace engine
