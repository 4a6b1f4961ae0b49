// The rules speak the engine's words without a prefix.
#pragma once

namespace engine {}

namespace Game {
using namespace engine;
}
