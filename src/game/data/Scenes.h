// The indices by which the game's three scenes are loaded.
#pragma once

namespace Game::Scenes {

inline constexpr int kBoot = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kLevel = 2;

}  // namespace Game::Scenes
