/*
 * Keeps a list of named numbers, looked up by name, and tests conditions against them.
 */
#include "engine/render/AnimationParameters.h"

#include <algorithm>

namespace engine {

float AnimationParameters::Get(std::string_view name) const {
    const auto parameter = std::ranges::find(_parameters, name, &Parameter::name);
    return parameter == _parameters.end() ? 0 : parameter->value;
}

// Whether a name is a trigger is settled when it is first set; later calls change only its value.
void AnimationParameters::Set(std::string_view name, float value, bool isTrigger) {
    const auto parameter = std::ranges::find(_parameters, name, &Parameter::name);
    if (parameter == _parameters.end()) {
        _parameters.push_back({std::string(name), value, isTrigger});
    } else {
        parameter->value = value;
    }
}

// Triggers drop to 0 but stay in the list, and so keep their flag.
void AnimationParameters::ClearTriggers() {
    for (Parameter& parameter : _parameters) {
        if (parameter.isTrigger) parameter.value = 0;
    }
}

// A parameter that was never set is tested as 0: it passes Unset, and Below if the threshold is
// above 0.
bool AnimationParameters::Satisfy(const AnimationGraph::Condition& condition) const {
    const float value = Get(condition.parameter);
    switch (condition.test) {
        case AnimationGraph::Test::Set: return value != 0;
        case AnimationGraph::Test::Unset: return value == 0;
        case AnimationGraph::Test::Above: return value > condition.threshold;
        case AnimationGraph::Test::Below: return value < condition.threshold;
    }
    return false;
}

}  // namespace engine
