// Sums the stars won in a chapter and pays the nine rewards that they unlock.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/data/Campaign.h"
#include "game/settings/ChapterRewardsSettings.h"

#include <array>
#include <string>

namespace Game {

struct ChapterRewardsManagerFields {
    const ChapterRewardsSettings* _chapterRewardsSettings = nullptr;
};

class ChapterRewardsManager : public Component, private ChapterRewardsManagerFields {
public:
    enum class ChapterRewardStatus { Taken, Available, NotAvailable };
    using Statuses = std::array<ChapterRewardStatus, Campaign::kRewardsInChapter>;

    struct Progress {
        float fraction;
        std::string text;  // such as "17/30"
    };

    static inline Handle<ChapterRewardsManager> instance;

    Event<> takenRewards;

    explicit ChapterRewardsManager(ChapterRewardsManagerFields fields) : ChapterRewardsManagerFields(fields) {}

    const ChapterRewardsSettings& chapterRewardsSettings() const { return *_chapterRewardsSettings; }

    // The most stars ever won on the level; 0 when it was never won.
    int GetLevelResult(int levelId) const;
    int GetChapterStars(int chapterId) const;
    Progress GetChapterProgress(int chapterId) const;
    Statuses GetChapterRewardsStatuses(int chapterId) const;
    int GetAvailableRewardsCount(int chapterId) const;

    // Credits a slot without testing its status: the screen offers only the available ones.
    void TakeReward(int chapterId, int rewardId);

private:
    void OnWake() override;
};

}  // namespace Game
