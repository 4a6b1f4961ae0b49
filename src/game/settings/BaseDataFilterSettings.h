// The steps of a curve filter over values that are named by the members of an enumeration.
#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "game/Prelude.h"

namespace Game {

template <class Key>
struct BaseDataFilterSettings {
    // Scales the value `outValue` by the curve, read at the value `inValue`.
    struct Condition {
        Key inValue{};
        Key outValue{};
        bool oneMinusRange = false;  // maps the driving value from 0..1 to -1..1 first
        Curve curve{};
    };

    std::vector<Condition> conditions{};
};

}  // namespace Game
