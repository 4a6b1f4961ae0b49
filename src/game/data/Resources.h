// An amount of each of the four resources: a cost, an income, a drop or the level's stock. Sums and products wrap.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "game/Prelude.h"

namespace Game {

// Adds, subtracts and multiplies the four amounts field by field, with no exchange between them.
// The compound operators go through the plain ones, so they wrap in the same way. Subtraction may
// leave an amount below zero, so a caller that must not overspend asks Covers first.
struct Resources {
    int gold = 0;
    int food = 0;
    int wood = 0;
    int stone = 0;

    // In the order of the fields, so index 2 is wood.
    constexpr std::array<int, 4> amounts() const { return {gold, food, wood, stone}; }

    // Each amount must suffice by itself, and an equal one does: 100 gold does not make up for one
    // missing stone.
    constexpr bool Covers(const Resources& cost) const {
        return gold >= cost.gold && food >= cost.food && wood >= cost.wood && stone >= cost.stone;
    }

    constexpr Resources operator+(const Resources& other) const {
        return {WrappingAdd(gold, other.gold), WrappingAdd(food, other.food), WrappingAdd(wood, other.wood),
                WrappingAdd(stone, other.stone)};
    }

    constexpr Resources operator*(int factor) const {
        return {WrappingMultiply(gold, factor), WrappingMultiply(food, factor), WrappingMultiply(wood, factor),
                WrappingMultiply(stone, factor)};
    }

    constexpr Resources operator-(const Resources& other) const {
        return {WrappingSubtract(gold, other.gold), WrappingSubtract(food, other.food),
                WrappingSubtract(wood, other.wood), WrappingSubtract(stone, other.stone)};
    }

    constexpr Resources& operator+=(const Resources& other) { return *this = *this + other; }
    constexpr Resources& operator-=(const Resources& other) { return *this = *this - other; }
    constexpr bool operator==(const Resources&) const = default;
};

}  // namespace Game
