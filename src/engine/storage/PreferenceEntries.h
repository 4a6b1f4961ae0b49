// The values that the preference store holds, by key.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace engine
