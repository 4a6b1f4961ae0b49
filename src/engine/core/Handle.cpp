#include "engine/core/Handle.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Slot 0 belongs to nobody, and its generation never equals that of a default Lifetime.
constinit std::uint32_t nobody = 1;

struct Slots {
    std::vector<std::uint32_t> generations{nobody};
    std::vector<std::uint32_t> unused;
};

Slots& slots() {
    // Never freed, because static objects may be tracked and static handles read until the process ends.
    static auto* table = new Slots;
    return *table;
}

}  // namespace

constinit std::uint32_t* Lifetime::_generations = &nobody;

Tracked::Tracked() {
    auto& [generations, unused] = slots();
    if (unused.empty()) {
        unused.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        Lifetime::_generations = generations.data();
    }
    _lifetime._slot = unused.back();
    _lifetime._generation = generations[_lifetime._slot];
    unused.pop_back();
}

Tracked::~Tracked() {
    ++Lifetime::_generations[_lifetime._slot];
    slots().unused.push_back(_lifetime._slot);
}

void ThrowHandleIsNone() {
    throw std::logic_error("An object was used that is gone or was never set.");
}

}  // namespace engine
