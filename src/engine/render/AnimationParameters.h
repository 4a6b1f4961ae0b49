// The named values that an animation graph's conditions read. One that was never set reads 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationGraph.h"

namespace engine {

class AnimationParameters {
public:
    float Get(std::string_view name) const;
    void Set(std::string_view name, float value, bool isTrigger = false);
    void ClearTriggers();

    bool Satisfy(const AnimationGraph::Condition& condition) const;

private:
    struct Parameter {
        std::string name;
        float value;
        bool isTrigger;
    };

    std::vector<Parameter> _parameters;
};

}  // namespace engine
