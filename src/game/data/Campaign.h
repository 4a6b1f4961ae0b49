// How the campaign's levels fall into chapters. Ids count from 0; the player sees id + 1.
#pragma once

#include <cstddef>

namespace Game::Campaign {

inline constexpr int kLevelsInChapter = 10;
inline constexpr int kStarsInLevel = 3;
inline constexpr int kStarsInChapter = kLevelsInChapter * kStarsInLevel;
inline constexpr int kRewardsInChapter = 9;

constexpr int ChapterOf(int levelId) {
    return levelId / kLevelsInChapter;
}

constexpr int FirstLevelOf(int chapterId) {
    return chapterId * kLevelsInChapter;
}

constexpr int LastLevelOf(int chapterId) {
    return FirstLevelOf(chapterId) + kLevelsInChapter - 1;
}

// -1 for a campaign without levels.
constexpr int LastChapterOf(std::size_t levelCount) {
    return (static_cast<int>(levelCount) + kLevelsInChapter - 1) / kLevelsInChapter - 1;
}

// The chapter that the menu opens on. It may lie one past the last, once the whole campaign has been won.
int SavedChapter(std::size_t levelCount);

}  // namespace Game::Campaign
