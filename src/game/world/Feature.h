// An ordered group of systems, from which the level's tree of systems is built.
#pragma once

#include <string_view>

#include "engine/ecs/SystemList.h"

class Feature : public engine::ecs::SystemList {
public:
    // The name only labels the group for whoever reads the code.
    explicit Feature([[maybe_unused]] std::string_view name = {}) {}
};
