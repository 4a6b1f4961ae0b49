// Names a caption, to be looked up in whichever language is selected when it is needed.
#pragma once

#include <fmt/core.h>

#include <string>

namespace engine {

struct LocalizedString {
    std::string key;

    // The caption with {0}, {1}... replaced by the arguments.
    template <class... Args>
    std::string Get(const Args&... args) const {
        return Format(fmt::make_format_args(args...));
    }

private:
    std::string Format(fmt::format_args args) const;
};

}  // namespace engine
