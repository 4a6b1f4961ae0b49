/*
 * Builds the pop-up of daily rewards: a hint, a card for each day in the catalog, and a button for
 * doubling. Each card gets its own controller, and these are collected in day order for the
 * DailyRewardsController on the root. The last day is special: its card is wider, shows a chest,
 * and its prize icon is passed on as well. The catalog's settings are passed by address, so they
 * must outlive the pop-up.
 */
#include "content/screens/menu/DailyRewardsScreen.h"

#include "content/screens/menu/MenuParts.h"

namespace content {

using namespace kit;

namespace {

constexpr Vec2 kCardSize{284, 430};
constexpr float kGap = 20;

// Three to a row; the last card takes up the rest of the second.
Placement PlaceOfCard(int day, bool last) {
    // A cell is 304 by 450. With five days, day 4 falls in the middle column of the second row, at
    // (0, -880). Widened by one cell and moved by half of one, it is 588 wide at (152, -880), and
    // its right edge meets that of the third column at 446. This fits only a last card in the
    // middle column.
    const Vec2 cell = kCardSize + kGap;
    const Vec2 center = Vec2(0, -430) + cell * Vec2(day % 3 - 1, -(day / 3));
    const Vec2 extra(last ? cell.x : 0, 0);
    return At(Anchor::Top, center + extra / 2.0f, kCardSize + extra);
}

// Holds references to parts that the scene owns, so it can be returned by value. The prize is here
// because the last day's is needed outside the card.
struct Card {
    DailyRewardsCardController& controller;
    Image& prize;
};

Card AddCard(SceneObject& panel, int day, bool last, CurrencyType currency) {
    Image& frame = AddOutlinedBox(panel, fmt::format("Day{}", day), PlaceOfCard(day, last), kWhite, 32);
    SceneObject& card = frame.object();
    AddLabel(card, "Title", Across(Anchor::Top, -44, 64, 16), {.key = fmt::format("menu_day_{}", day + 1), .size = 46});
    // The paper leaves 84 units of the frame bare at the top, where the title stands. The frame is
    // also what the controller gets as its coloured image.
    AddBox(card, "Paper", Inset(14, 14, 14, 84), kCard, 22);
    if (last) AddIcon(card, "chest", At({-90, 46}, Vec2(150)));
    Image& prize = AddIcon(card, IconOf(currency), last ? At({90, 46}, Vec2(150)) : At({0, 50}, Vec2(124)));

    auto& controller = card.Add<DailyRewardsCardController>(DailyRewardsCardControllerFields{
        ._takeButton = AddButton(card, fmt::format("TakeDay{}", day), At(Anchor::Bottom, {0, 74}, {228, 96}),
                                 {.tone = kConfirm, .key = "menu_take", .textSize = 44}),
        ._rewardText = AddLabel(card, "Amount", Across(Anchor::Center, -54, 56, 6), {.size = 44, .color = kInk}),
        ._takenChecker = AddIcon(card, "check", At(Anchor::Bottom, {0, 74}, Vec2(96))).object(),
        ._coloredImages = {frame}});
    return {controller, prize};
}

}  // namespace

DailyRewardsController& AddDailyRewards(SceneObject& parent, const Catalog& catalog) {
    const PopUp popUp = AddMenuPopUp(parent, "DailyRewards", 1340, "menu_daily");
    AddLabel(popUp.panel, "Hint", Across(Anchor::Top, -140, 112, 50),
             {.key = "menu_daily_hint", .size = 44, .color = kInk, .wrap = true});

    // The button's top is 206 above the panel's bottom, and the second row of cards ends 245 above
    // it, so a third row would not fit.
    Button& doubleButton = AddButton(popUp.panel, "Double", At(Anchor::Bottom, {0, 136}, {600, 140}),
                                     {.tone = kReward, .icon = "video", .key = "menu_double"});
    Image& badge = AddOutlinedBox(doubleButton.object(), "Badge", At(Anchor::TopRight, {6, -42}, Vec2(112)),
                                  kDanger.face, Shape::kRound);
    AddLabel(badge.object(), "Factor", kWholeParent, {.text = "x2", .size = 54});

    DailyRewardsControllerFields fields{._closeButton = popUp.closeButton,
                                        ._dailyRewardsSettings = &catalog.dailyRewards,
                                        ._colors = {kNavigate.face, kReward.face},
                                        ._doubleButton = doubleButton,
                                        ._doubleImage = badge,
                                        .coinsLocalizedString = {"menu_coins"},
                                        .diamondsLocalizedString = {"menu_diamonds"}};
    const auto& rewards = catalog.dailyRewards.rewards;
    for (int day = 0; day < std::ssize(rewards); ++day) {
        const bool last = day + 1 == std::ssize(rewards);
        const Card card = AddCard(popUp.panel, day, last, rewards[day].currencyType);
        fields._dailyRewardsCardControllers.emplace_back(card.controller);
        // Set only on the last pass, so an empty list of rewards would leave the image unset.
        if (last) fields._diamondsImage = card.prize;
    }
    return popUp.root.Add<DailyRewardsController>(std::move(fields));
}

}  // namespace content
