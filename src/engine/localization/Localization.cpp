/*
 * Holds the loaded locales and the index of the selected one, in which captions are looked up. The
 * choice is stored in the preferences by code, not by index, so it still holds when the list of
 * languages changes.
 */
#include "engine/localization/Localization.h"

#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::string_view kSelectedLocaleKey = "selectedLocale";

}  // namespace

void Localization::Initialize(std::vector<Locale> locales, std::string_view preferredCode) {
    _locales = std::move(locales);
    const int remembered = IndexOf(Preferences::current().GetString(kSelectedLocaleKey));
    // A remembered code wins, then the preferred one. If neither is in the list, the -1 is raised
    // to 0, the first locale.
    _selectedIndex = remembered >= 0 ? remembered : std::max(IndexOf(preferredCode), 0);
}

int Localization::IndexOf(std::string_view code) const {
    const auto locale = std::ranges::find(_locales, code, &Locale::code);
    return locale != _locales.end() ? static_cast<int>(locale - _locales.begin()) : -1;
}

void Localization::Select(int index) {
    // An unknown code arrives here as -1 and changes nothing.
    if (index < 0 || index >= std::ssize(_locales) || index == _selectedIndex) return;
    _selectedIndex = index;
    Preferences::current().SetString(kSelectedLocaleKey, _locales[index].code);
    // Comes last, so that handlers already get the texts of the new locale.
    localeChanged();
}

void Localization::Select(std::string_view code) {
    Select(IndexOf(code));
}

std::string_view Localization::Text(std::string_view key) const {
    if (isInitialized()) {
        const auto& texts = _locales[_selectedIndex].texts;
        if (const auto text = texts.find(key); text != texts.end()) return text->second;
    }
    Log::Error("[Localization] There is no caption \"{}\"", key);
    // This view refers to the caller's own characters, so it is valid only as long as they are.
    return key;
}

std::string Localization::Number(float value) const {
    auto text = fmt::format("{:g}", value);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, Text("decimal_separator"));
    return text;
}

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view locale = value;
        // "de_DE.UTF-8" gives "de"; a value without any of these marks, such as "C", is returned
        // whole.
        return std::string(locale.substr(0, locale.find_first_of("_.@")));
    }
    return {};
}

}  // namespace engine
