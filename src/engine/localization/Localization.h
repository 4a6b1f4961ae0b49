// The available languages and the chosen one, which it remembers across launches.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Facility.h"
#include "engine/localization/Locale.h"

namespace engine {

class Localization : public Facility<Localization> {
public:
    // Selects the remembered language, or else the one with `preferredCode`, or else the first.
    void Initialize(std::vector<Locale> locales, std::string_view preferredCode = {});
    bool isInitialized() const { return !_locales.empty(); }

    const std::vector<Locale>& locales() const { return _locales; }
    int selectedIndex() const { return _selectedIndex; }
    // An index or code that names no language changes nothing.
    void Select(int index);
    void Select(std::string_view code);

    // The caption in the selected language. An unknown key is logged as an error and stands for itself.
    std::string_view Text(std::string_view key) const;

    // Such as "5.5" or "5,5", by the caption "decimal_separator"; a whole number has no decimals.
    std::string Number(float value) const;

    Event<> localeChanged;

private:
    int IndexOf(std::string_view code) const;

    std::vector<Locale> _locales;
    int _selectedIndex = 0;
};

// The code of the language that this process's environment asks for, such as "de"; empty when it names none.
std::string SystemLanguage();

}  // namespace engine
