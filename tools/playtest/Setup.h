// How a command sets the game up from its command line: the size of the screen and the language.
#pragma once

#include <string>

#include "support/GameDriver.h"

namespace playtest {

// From WIDTHxHEIGHT in pixels, such as 540x960; throws an error that names the option otherwise.
support::DriverOptions DriverOptionsFor(const std::string& size);
// By its code, such as "de"; throws an error that names the option when there is no such language.
void SelectLanguage(const std::string& code);

}  // namespace playtest
