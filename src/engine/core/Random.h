// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Facility.h"

namespace engine {

// A stream of its own, for what must not disturb the rules' numbers: scenery, particles, a test's choices.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : _state(seed) {}

    // From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * (static_cast<float>(Next() >> 40) / 0xffffff); }
    // From `min` up to but without `max`; `min` when there is no such number.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
    }
    bool Chance(float probability) { return Range(0.0f, 1.0f) < probability; }

    // One entry of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
    }

private:
    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::uint64_t _state;
};

// The stream that the rules draw from.
class Random : public RandomStream, public Facility<Random> {
public:
    using RandomStream::RandomStream;
};

}  // namespace engine
