// What kind of build this is.
#pragma once

namespace engine {

// Whether the aids for developers are compiled in.
#ifdef NDEBUG
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

}  // namespace engine
