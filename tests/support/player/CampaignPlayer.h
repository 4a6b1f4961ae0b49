// Plays campaign levels through the real menus: takes the rewards that are due, spends its coins on upgrades, picks the
// level and fights it, and ends each time back in the main menu.
#pragma once

#include <string_view>

#include "support/player/Battle.h"

namespace support {

struct LevelReport {
    // The last try, but with the stalls and the largest crowd of them all.
    BattleReport battle;
    int tries = 0;
    int stars = 0;
};

class CampaignPlayer {
public:
    static constexpr int kMostTries = 3;

    // The game must be at the start panel.
    CampaignPlayer(GameDriver& game, Effort effort) : _game(game), _effort(effort) {}

    // The level must have been unlocked.
    LevelReport Play(int levelId);

private:
    void TakeChapterRewards();
    void BuyUpgrades();
    void Select(int levelId);
    LevelReport Fight();
    void LeaveLevel(bool won);
    // Waits for the widget, and meanwhile closes whatever pops up uninvited.
    void Tap(std::string_view widget);

    GameDriver& _game;
    Effort _effort;
};

}  // namespace support
