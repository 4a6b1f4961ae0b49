// The base of a system that scales named values by curves, each read at another of the values.
#pragma once

#include <map>
#include <vector>

#include "game/settings/BaseDataFilterSettings.h"
#include "game/world/System.h"

namespace Game {

template <class Key>
class BaseDataFilterSystem : public System {
public:
    using Values = std::map<Key, float>;
    using Conditions = std::vector<typename BaseDataFilterSettings<Key>::Condition>;

    // A condition sees what the earlier ones wrote, and is skipped unless both of its values are there.
    static void Run(Values& values, const Conditions& conditions) {
        for (const auto& condition : conditions) {
            const auto in = values.find(condition.inValue);
            const auto out = values.find(condition.outValue);
            if (in == values.end() || out == values.end()) continue;
            out->second *= condition.curve.Evaluate(condition.oneMinusRange ? 2 * in->second - 1 : in->second);
        }
    }
};

}  // namespace Game
