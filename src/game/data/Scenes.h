// The indices by which the game's three scenes are loaded.
#pragma once

namespace Game::Scenes {

inline constexpr int Boot = 0;
inline constexpr int MainMenu = 1;
inline constexpr int Level = 2;

}  // namespace Game::Scenes
