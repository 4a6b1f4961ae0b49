// A misuse of the entity world, with a hint on how to avoid it.
#pragma once

#include <stdexcept>
#include <string>

namespace engine::ecs {

class Error : public std::logic_error {
public:
    Error(const std::string& message, const std::string& hint) : std::logic_error(message + "\n" + hint) {}
};

}  // namespace engine::ecs
