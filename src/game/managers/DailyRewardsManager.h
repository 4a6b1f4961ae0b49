// The streak of five daily rewards: decides whether one is due today and which, and credits it when it is taken.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/settings/DailyRewardsSettings.h"

#include <optional>

class DailyRewardsController;

namespace Game {

class DailyRewardsManager : public Component {
public:
    static inline Handle<DailyRewardsManager> instance;

    Event<> takenRewards;

    // Opens the pop-up on today's day of the streak, unless today's reward was taken.
    void TryShowPopup(DailyRewardsController& dailyRewardsController);
    void OnTake(DailyRewardsSettings::Reward reward);

private:
    static constexpr int _maxRewardId = 4;

    void OnWake() override;
    static std::optional<int> DueRewardId();

    int _currentRewardId = 0;
};

}  // namespace Game
