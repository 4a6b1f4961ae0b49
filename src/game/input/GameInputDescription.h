#pragma once

#include <string>

// The JSON that `GameInputActions` is built from.
std::string GameInputDescription();
