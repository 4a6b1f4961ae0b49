/*
 * Builds the endless mode's screen: a title and hint, a panel with the best time, and a vertical
 * bar with a rung for each reward. AddLadder reads the rewards through the settings pointer in the
 * fields and adds the bar and rungs to them, so the settings must be set first. The finished
 * fields are then moved into the controller on the screen.
 */
#include "content/screens/menu/EndlessModeScreen.h"

#include "content/screens/menu/MenuParts.h"

namespace content {

using namespace kit;

namespace {

constexpr float kLadderHeight = 760;

// A rung at its time's height, with a plate to one side (-1 or 1).
EndlessModeRewardItemController& AddItem(SceneObject& ladder, const EndlessModeSettings::Reward& reward, float height,
                                         float side) {
    // The item has no size of its own, so the offsets below are measured from the bar's axis at
    // the rung's height.
    SceneObject& item = AddArea(ladder, "Threshold", At(Anchor::Bottom, {0, height}, Vec2(0)));
    // The rung reaches from the axis to 100, while the plate starts at 75, so they overlap and
    // look joined on either side.
    AddBox(item, "Rung", At({side * 50, 0}, {100, 10}), kInk);
    AddOutlinedBox(item, "Mark", At(Vec2(0), Vec2(64)), kPanel, Shape::kRound);

    SceneObject& plate = AddOutlinedBox(item, "Plate", At({side * 230, 0}, {310, 132}), kCard, 30).object();
    AddIcon(plate, IconOf(reward.currencyType), At(Anchor::Left, {70, 0}, Vec2(96)));
    AddIcon(plate, "clock", At({0, 31}, Vec2(40)));
    AddLabel(plate, "Time", At({88, 31}, {124, 48}),
             {.text = fmt::format("{}:{:02}", reward.time / 60, reward.time % 60),
              .size = 44,
              .color = kInk.WithAlpha(0.7f),
              .align = TextAlign::Left});
    AddLabel(plate, "Amount", At({62, -23}, {164, 64}),
             {.text = fmt::format("x{}", reward.value), .size = 54, .color = kInk, .align = TextAlign::Left});

    return item.Add<EndlessModeRewardItemController>(
        EndlessModeRewardItemControllerFields{._checkedIcon = AddIcon(item, "check", At({4, 4}, Vec2(80))).object()});
}

void AddLadder(SceneObject& panel, EndlessModeRewardsControllerFields& fields) {
    // The bar's centre is raised by half its height, so it stands 70 above the panel's bottom and
    // ends at 830.
    fields._filler =
        AddProgressBar(panel, "Ladder", At(Anchor::Bottom, {0, 70 + kLadderHeight / 2}, {44, kLadderHeight}));
    fields._filler->setFillKind(FillKind::Vertical);

    const auto& rewards = fields._endlessModeSettings->rewards;
    float side = -1;
    for (const auto& reward : rewards) {
        // Heights are shares of the last reward's time, so the last must be the longest or a rung
        // would stand above the bar. With a last time of 120, a reward at 30 is at 190, just where
        // a bar filled to a quarter ends.
        const float height = kLadderHeight * static_cast<float>(reward.time) / static_cast<float>(rewards.back().time);
        fields._rewardItems.emplace_back(AddItem(*fields._filler->object().parent(), reward, height, side));
        // Alternating sides gives neighbours room. Plates are 132 high, so two on the same side
        // overlap if their rungs are closer than that.
        side = -side;
    }
}

}  // namespace

EndlessModeRewardsController& AddEndlessModeScreen(SceneObject& parent, const Catalog& catalog) {
    SceneObject& screen = AddColumn(parent, "EndlessScreen", false);
    AddLabel(screen, "Title", At({0, 724}, {900, 120}), {.key = "menu_endless_title", .size = 92});
    AddLabel(screen, "Hint", At({0, 636}, {900, 60}), {.key = "menu_endless_hint", .size = 44});

    SceneObject& panel = AddPanel(screen, "Panel", At({0, 64}, {880, 1040}));
    SceneObject& record = AddWell(panel, "Record", Across(Anchor::Top, -80, 96, 40)).object();
    AddIcon(record, "trophy", At(Anchor::Left, {66, 0}, Vec2(84)));

    EndlessModeRewardsControllerFields fields{
        ._backButton = AddBackButton(screen, "EndlessBack"),
        ._playButton = AddPlayButton(screen, "EndlessPlay"),
        ._bestResultText = AddLabel(record, "BestTime", Inset(120, 0, 60, 0), {.size = 54, .color = kInk}),
        ._bestResultLocalizedString = {"menu_best_time"},
        ._endlessModeSettings = &catalog.endlessMode};
    AddLadder(panel, fields);
    return screen.Add<EndlessModeRewardsController>(std::move(fields));
}

}  // namespace content
