/*
 * Builds the pop-up of a chapter's rewards: arrows to change the chapter, a bar with star marks,
 * and a grid of cards. All parts are gathered in one fields struct, which AddProgress and the card
 * loop complete before it is moved into the controller on the root. Texts that depend on the
 * chapter are left empty here and handed to the controllers.
 */
#include "content/screens/menu/ChapterRewardsScreen.h"

#include "content/screens/menu/MenuParts.h"

namespace content {

using namespace kit;

namespace {

// Three cards and two gaps of 20 make a row 892 wide. Three rows are 1120 high, and from 344 below
// the top they end at 1464, inside the panel's 1520.
constexpr Vec2 kCardSize{284, 360};

// The lock, the check and the Take button are all centred on the card's foot, so only one should
// show at a time. The id counts from zero and also makes the names of the card and its button
// unique.
ChapterRewardsCardController& AddCard(SceneObject& grid, int rewardId, CurrencyType currency) {
    SceneObject& card = AddWell(grid, fmt::format("Reward{}", rewardId), At(Vec2(0), kCardSize)).object();
    SceneObject& borders = AddOutlinedBox(card, "Borders", kWholeParent, kCard, 32).object();
    AddIcon(card, "star", At(Anchor::Top, {-70, -46}, Vec2(54)));
    AddIcon(card, IconOf(currency), At({0, 50}, Vec2(108)));

    const Placement foot = At(Anchor::Bottom, {0, 62}, Vec2(80));
    return card.Add<ChapterRewardsCardController>(ChapterRewardsCardControllerFields{
        ._lockIcon = AddIcon(card, "lock", foot).object(),
        ._borders = borders,
        ._canvasGroup = card.Add<CanvasGroup>(),
        ._title = AddLabel(card, "Stars", At(Anchor::Top, {28, -48}, {140, 56}), {.size = 44, .color = kInk}),
        ._rewardValue = AddLabel(card, "Amount", At({0, -34}, {240, 64}), {.size = 54, .color = kInk}),
        ._takenIcon = AddIcon(card, "check", foot).object(),
        ._takeButton = AddButton(card, fmt::format("TakeReward{}", rewardId), At(Anchor::Bottom, {0, 62}, {244, 92}),
                                 {.tone = kConfirm, .key = "menu_take", .textSize = 44}),
        ._takenCanvasGroupAlpha = 0.55f});
}

// Fills in the bar and its marks, so it must run before the fields are moved away. The number of
// marks comes from the size of _progressPoints.
void AddProgress(SceneObject& panel, ChapterRewardsControllerFields& fields) {
    constexpr float kWidth = 780;
    fields._progressFiller = AddProgressBar(panel, "Progress", At(Anchor::Top, {0, -272}, {kWidth, 46}));
    SceneObject& track = *fields._progressFiller->object().parent();

    for (int point = 0; point < std::ssize(fields._progressPoints); ++point) {
        const int stars = point * ChapterRewardsController::kStarsBetweenProgressPoints;
        // A mark's distance from the track's left edge is its share of the chapter's stars: none
        // gives 0, half of them 390 and all of them 780. The product is a float before the
        // division, so no fraction is lost. kWidth must stay the track's width, or the marks drift
        // from the filler.
        const float x = kWidth * static_cast<float>(stars) / Campaign::kStarsInChapter;
        Image& mark = AddOutlinedBox(track, "Mark", At(Anchor::Left, {x, 0}, Vec2(76)), kWhite, Shape::kRound);
        AddLabel(mark.object(), "Stars", kWholeParent, {.text = std::to_string(stars), .size = 44, .color = kInk});
        fields._progressPoints[point] = mark;
    }
    AddIcon(track, "star", At(Anchor::Right, {0, 3}, Vec2(96)));
}

}  // namespace

ChapterRewardsController& AddChapterRewards(SceneObject& parent, const Catalog& catalog) {
    const PopUp popUp = AddMenuPopUp(parent, "ChapterRewards", 1520, "menu_rewards");
    const Arrows arrows = AddArrows(popUp.panel, "Rewards", Anchor::Top, -156, 330, Vec2(104));
    ChapterRewardsControllerFields fields{
        ._gameSettings = &catalog.game,
        ._closeButton = popUp.closeButton,
        ._previousChapterButton = arrows.previous,
        ._nextChapterButton = arrows.next,
        ._chapterText = AddLabel(popUp.panel, "RewardsChapter", At(Anchor::Top, {0, -152}, {520, 100}),
                                 {.size = 72, .color = kInk}),
        ._chapterLocalizedString = {"menu_chapter"},
        ._progressPointsActiveColor = kGold,
        ._progressPointsNotActiveColor = kDisabled.face};
    AddProgress(popUp.panel, fields);

    Grid& grid = AddGrid(popUp.panel, "Cards", At(Anchor::Top, {0, -344}, Vec2(0)).PivotedAt(Anchor::Top),
                         {._cellSize = kCardSize, ._spacing = Vec2(20), ._columnCount = 3});
    // The catalog must list at least as many rewards as there are cards, since the card's index is
    // used for both. Only the currency is read here, to choose the icon.
    for (int rewardId = 0; rewardId < std::ssize(fields._cards); ++rewardId)
        fields._cards[rewardId] =
            AddCard(grid.object(), rewardId, catalog.chapterRewards.rewards[rewardId].currencyType);
    return popUp.root.Add<ChapterRewardsController>(std::move(fields));
}

}  // namespace content
