// The captions of one language, and how they are read from assets/locales/CODE/TOPIC.yaml.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

struct Locale {
    std::string code;  // such as "de"
    std::string name;  // in the language itself, from the caption "language_name"
    std::map<std::string, std::string, std::less<>> texts;
};

// Reads every language under `folder`: English first, then the others by code. Each must have exactly the English
// captions, with the same {0}, {1}... arguments; anything else is thrown as a ContentError.
std::vector<Locale> LoadLocales(const std::filesystem::path& folder);

}  // namespace engine
