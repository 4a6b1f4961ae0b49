// Says which entities a group holds, as sets of component kinds that they must, may and must not carry.
#pragma once

#include <cstdint>

namespace engine::ecs {

// A set of component kinds, one bit for each index.
using KindSet = std::uint64_t;
inline constexpr int kMaxKinds = 64;

constexpr KindSet KindBit(int kind) {
    return KindSet{1} << kind;
}

struct Matcher {
    KindSet all = 0;
    KindSet any = 0;
    KindSet none = 0;

    // The combinators take kinds either by index or by their single-kind matcher.
    [[nodiscard]] constexpr Matcher AllOf(auto... kinds) const { return {all | Union(kinds...), any, none}; }
    [[nodiscard]] constexpr Matcher AnyOf(auto... kinds) const { return {all, any | Union(kinds...), none}; }
    [[nodiscard]] constexpr Matcher NoneOf(auto... kinds) const { return {all, any, none | Union(kinds...)}; }

    constexpr bool Matches(KindSet held) const {
        return held != 0 && (held & all) == all && (any == 0 || (held & any) != 0) && (held & none) == 0;
    }

    constexpr KindSet kinds() const { return all | any | none; }
    constexpr bool operator==(const Matcher&) const = default;

private:
    static constexpr KindSet KindsOf(int kind) { return KindBit(kind); }
    static constexpr KindSet KindsOf(const Matcher& matcher) { return matcher.all; }
    static constexpr KindSet Union(auto... kinds) { return (KindsOf(kinds) | ...); }
};

// The base of a context's list of single-kind matchers: where a combination starts.
struct Matchers {
    static constexpr Matcher AllOf(auto... kinds) { return Matcher{}.AllOf(kinds...); }
    static constexpr Matcher AnyOf(auto... kinds) { return Matcher{}.AnyOf(kinds...); }
};

}  // namespace engine::ecs
