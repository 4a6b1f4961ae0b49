// The content wires the rules to the engine, and speaks the words of both without a prefix.
#pragma once

#include "game/Prelude.h"

namespace content {
using namespace engine;
using namespace Game;
}  // namespace content
