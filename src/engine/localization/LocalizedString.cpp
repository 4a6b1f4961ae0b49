/*
 * Looks its key up in the current language at each call, then formats the caption.
 */
#include "engine/localization/LocalizedString.h"

#include "engine/localization/Localization.h"

namespace engine {

std::string LocalizedString::Format(fmt::format_args args) const {
    return fmt::vformat(Localization::current().Text(key), args);
}

}  // namespace engine
