// Random damage to the content of a file.
#pragma once

#include <string>

#include "engine/core/Random.h"

namespace playtest {

// Cuts the bytes short, or flips a few of their bits.
std::string DamageBytes(std::string bytes, engine::RandomStream& random);

// Mostly slips that still parse: a value replaced by an awkward one, a line dropped, doubled or moved.
std::string MutateYaml(std::string text, engine::RandomStream& random);

}  // namespace playtest
