// Every key under which the game saves something in the preference store. Entries are integers unless noted, and a flag
// is 1 when set. Changing a key here loses what players have saved under it.
#pragma once

#include "game/data/Enums.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Game::SavedKeys {

inline constexpr std::string_view kCoins = "coinsValue";
inline constexpr std::string_view kDiamonds = "diamondsValue";

inline constexpr std::string_view kSelectedHero = "selectedHero";
inline constexpr std::string_view kSelectedGeneral = "selectedGeneral";
inline constexpr std::string_view kFlagId = "flagId";
std::string HeroBought(int heroId);
std::string GeneralBought(int generalId);
std::string FlagBought(int flagId);
std::string HeroUpgrade(int heroId, UpgradeType type);
std::string GeneralUpgrade(int generalId, UpgradeType type);

inline constexpr std::string_view kLastLevel = "lastLevel";
inline constexpr std::string_view kLastChapter = "lastChapter";
std::string LevelResult(int levelId);  // the best number of stars
std::string TakenReward(int slot);     // slots are numbered across chapters
std::string Tutorial(TutorialStep step);

inline constexpr std::string_view kLastRewardDate = "lastRewardDate";  // text, MM/dd/yyyy
inline constexpr std::string_view kLastRewardId = "lastRewardId";

inline constexpr std::string_view kBestResult = "BestResult";  // whole seconds survived in the endless mode
std::string EndlessReward(int threshold);

inline constexpr std::string_view kRateShown = "RateShown";
inline constexpr std::string_view kSoundsVolume = "soundsVolume";  // float
inline constexpr std::string_view kMusicVolume = "musicVolume";    // float
inline constexpr std::string_view kLanguages = "languages";

// The id saved under `key` as an index into a list of `count` entries. An id outside the list reads as 0.
int ReadIndex(std::string_view key, std::size_t count);

// The volume factor saved under `key`: from 0 to 1, and 1 until the player changes it.
float ReadVolume(std::string_view key);

}  // namespace Game::SavedKeys
