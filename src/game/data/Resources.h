// An amount of each of the four resources: a cost, an income, a drop or the level's stock. Sums and products wrap.
#pragma once

#include <array>
#include <cstdint>

namespace Game {

constexpr int WrappingSum(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int WrappingProduct(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

struct Resources {
    int gold = 0;
    int food = 0;
    int wood = 0;
    int stone = 0;

    constexpr std::array<int, 4> amounts() const { return {gold, food, wood, stone}; }

    constexpr bool Covers(const Resources& cost) const {
        return gold >= cost.gold && food >= cost.food && wood >= cost.wood && stone >= cost.stone;
    }

    constexpr Resources operator+(const Resources& other) const {
        return {WrappingSum(gold, other.gold), WrappingSum(food, other.food), WrappingSum(wood, other.wood),
                WrappingSum(stone, other.stone)};
    }

    constexpr Resources operator*(int factor) const {
        return {WrappingProduct(gold, factor), WrappingProduct(food, factor), WrappingProduct(wood, factor),
                WrappingProduct(stone, factor)};
    }

    constexpr Resources operator-(const Resources& other) const { return *this + other * -1; }
    constexpr Resources& operator+=(const Resources& other) { return *this = *this + other; }
    constexpr Resources& operator-=(const Resources& other) { return *this = *this - other; }
    constexpr bool operator==(const Resources&) const = default;
};

}  // namespace Game
