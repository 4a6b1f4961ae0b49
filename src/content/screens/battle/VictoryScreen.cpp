/*
 * Builds the pop-up of a won level from two parts under one backdrop: a reward panel with stars
 * and an amount, and the roulette. Each part has its own controller, and both are handed to the
 * WinPopUpController on the root, so they must be built before it. The sounds are added to the
 * canvas, not to the pop-up, and are triggered by the pop-up being shown and by a star being lit.
 */
#include "content/screens/battle/VictoryScreen.h"

#include "content/kit/PopUp.h"
#include "content/kit/Sounds.h"
#include "content/screens/battle/Roulette.h"
#include "game/controllers/popups/WinPopUpRewardController.h"

namespace content {
namespace {

// The middle one stands highest and largest.
Image& AddTopStar(SceneObject& panel, int index) {
    // Indices 0, 1 and 2 become sides -1, 0 and 1. The left star is at -250 and rolled by 16
    // degrees, the right one at 250 and rolled by -16, so both lean outwards.
    const auto side = static_cast<float>(index - 1);
    const Vec2 center(side * 250, index == 1 ? 240 : 190);
    Image& star = kit::AddIcon(panel, "star_empty", At(Anchor::Top, center, Vec2(index == 1 ? 310 : 240)));
    star.object().setLocalRotation(Roll(-16 * side));
    return star;
}

// A line that says what the star is for.
Image& AddLineStar(SceneObject& panel, int index) {
    // Lines are 110 high and 126 apart, which leaves gaps of 16: their centres lie at -170, -296
    // and -422. The caption keys count from one, so index 0 reads win_star_1.
    const Placement place = Across(Anchor::Top, -170 - 126 * static_cast<float>(index), 110, 48);
    SceneObject& line = kit::AddBox(panel, "Goal", place, kit::kWell, 30).object();
    kit::AddLabel(line, "Caption", Inset(130, 0, 24, 0),
                  {.key = fmt::format("win_star_{}", index + 1), .color = kit::kInk, .align = TextAlign::Left});
    return kit::AddIcon(line, "star_empty", At(Anchor::Left, {66, 0}, Vec2(88)));
}

WinPopUpRewardController& AddRewardPanel(SceneObject& popUp) {
    SceneObject& root = kit::AddArea(popUp, "WinReward", kWholeParent, false);
    // Low enough to leave the stars above it room.
    SceneObject& panel = kit::AddTitledPanel(root, "Panel", {920, 720}, "win_title", kit::kConfirm);
    panel.Get<UiRect>()->setAnchoredPosition({0, -100});
    const kit::Amount reward = kit::AddAmount(panel, "Reward", At(Anchor::Bottom, {0, 130}, {400, 124}), "coin");
    // The members of a braced list are built in order, so the stars are added from left to right,
    // and index i of both rows belongs to the same goal.
    return root.Add<WinPopUpRewardController>(WinPopUpRewardControllerFields{
        ._stars = {kit::Icon("star_empty"), kit::Icon("star")},
        ._topStars = {AddTopStar(panel, 0), AddTopStar(panel, 1), AddTopStar(panel, 2)},
        ._lineStars = {AddLineStar(panel, 0), AddLineStar(panel, 1), AddLineStar(panel, 2)},
        ._rewardString = {"level_reward"},
        ._rewardText = reward.value,
        ._starShowDelay = 0.5f,
        ._starPunchScale = 0.35f,
        ._starPunchDuration = 0.35f});
}

}  // namespace

WinPopUpController& AddWinPopUp(SceneObject& canvas, const Catalog& catalog) {
    SceneObject& root = kit::AddBackdrop(canvas, "WinPopUp");
    kit::PlayWhenShown(root, kit::AddSound(canvas, catalog.Sound("win"), 0.8f));
    WinPopUpRewardController& reward = AddRewardPanel(root);
    // The chime is made once, when the handler is bound, and not again for each star. The handler
    // keeps a reference, so the sound must live as long as the signal can fire.
    reward.starLit.Bind([&chime = kit::AddSound(canvas, catalog.Sound("star"), 0.7f)] { chime.Play(); });

    return root.Add<WinPopUpController>(
        WinPopUpControllerFields{._winPopUpRewardController = reward,
                                 ._winPopUpRouletteController = AddRoulette(root, catalog, "roulette_next_level"),
                                 ._showRewardTime = 3.2f});
}

}  // namespace content
