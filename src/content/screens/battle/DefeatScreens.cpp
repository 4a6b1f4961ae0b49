/*
 * Builds the two defeat pop-ups around one shared revive offer. Each makes a backdrop that sounds
 * when shown, has AddReviveOffer fill a well and return the fields that refer to it, then sets
 * _contentA and _contentB before the fields go to the controller. In the lose pop-up the contents
 * are two wells within one panel; in the survived one they are two whole panels, each with its own
 * title and emblem.
 */
#include "content/screens/battle/DefeatScreens.h"

#include "content/kit/PopUp.h"
#include "content/kit/Sounds.h"
#include "content/screens/battle/Roulette.h"

namespace content {
namespace {

// Less the insets of kUpperPart, this leaves a well of 824 by 560. The offsets in AddReviveOffer
// and AddAdvice are fixed and count on that room, so a smaller panel needs them changed as well.
constexpr Vec2 kPanelSize{920, 900};
// The part of a panel above its row of buttons.
constexpr Placement kUpperPart = Inset(48, 230, 48, 110);

SceneObject& AddDefeatBackdrop(SceneObject& canvas, std::string name, const Catalog& catalog) {
    SceneObject& root = kit::AddBackdrop(canvas, std::move(name));
    // The sound is added to the canvas, outside the root whose showing sets it off.
    kit::PlayWhenShown(root, kit::AddSound(canvas, catalog.Sound("lose"), 0.8f));
    return root;
}

SceneObject& AddDefeatPanel(SceneObject& popUp, std::string name, Vec2 size, const std::string& titleKey,
                            kit::Tone ribbon, const std::string& emblem) {
    SceneObject& panel = kit::AddTitledPanel(popUp, std::move(name), size, titleKey, ribbon);
    // The emblem's middle is 176 units above the panel's top edge. Index 0 puts it beneath the
    // panel's other children, though it is added after them.
    kit::AddIcon(panel, emblem, At(Anchor::Top, {0, 176}, Vec2(250))).object().SetSiblingIndex(0);
    return panel;
}

// Leaves the two contents for the caller to set.
ReviveOfferFields AddReviveOffer(SceneObject& well, const Catalog& catalog) {
    kit::AddIcon(well, "regeneration", At(Anchor::Top, {0, -112}, Vec2(170)));
    kit::AddLabel(well, "Question", Across(Anchor::Top, -246, 80, 30),
                  {.key = "revive_question", .size = 62, .color = kit::kInk});
    // Made without key or text; it is handed on below as the title that goes with "revive_terms".
    Text& terms = kit::AddLabel(well, "Terms", Across(Anchor::Top, -322, 60, 30), {.size = 40, .color = kit::kInk});
    Button& video = kit::AddButton(well, "ReviveVideo", At(Anchor::Bottom, {-198, 104}, {372, 146}),
                                   {.tone = kit::kConfirm, .icon = "video", .key = "revive_free", .textSize = 60});
    Button& diamonds = kit::AddButton(well, "ReviveDiamonds", At(Anchor::Bottom, {198, 104}, {372, 146}),
                                      {.tone = kit::kReward, .icon = "diamond", .text = "0", .textSize = 60});
    // The settings are kept as a pointer into the catalog, so the catalog must outlive the pop-up.
    return {._gameSettings = &catalog.game,
            ._reviveDiamondsLocalizedString = {"revive_terms"},
            ._reviveDiamondsTitle = terms,
            ._reviveDiamondsValue = kit::CaptionOf(diamonds),
            ._reviveVideoAdButton = video,
            ._reviveDiamondsButton = diamonds};
}

SceneObject& AddWell(SceneObject& panel, std::string name) {
    return kit::AddBox(panel, std::move(name), kUpperPart, kit::kWell, 36).object();
}

SceneObject& AddAdvice(SceneObject& panel) {
    SceneObject& well = AddWell(panel, "Advice");
    kit::AddIcon(well, "crown", At(Anchor::Top, {0, -130}, Vec2(190)));
    // The crown ends 225 units below the well's top (130 plus half of 190), and the caption starts
    // at 240.
    kit::AddLabel(well, "Caption", Inset(50, 40, 50, 240),
                  {.key = "lose_advice", .size = 52, .color = kit::kInk, .wrap = true});
    return well;
}

}  // namespace

LosePopUpController& AddLosePopUp(SceneObject& canvas, const Catalog& catalog) {
    SceneObject& root = AddDefeatBackdrop(canvas, "LosePopUp", catalog);
    SceneObject& panel = AddDefeatPanel(root, "Panel", kPanelSize, "lose_title", kit::kDanger, "skull");
    SceneObject& well = AddWell(panel, "ReviveOffer");
    ReviveOfferFields offer = AddReviveOffer(well, catalog);
    offer._contentA = well;
    // Both wells fill the same part of the panel, and this one is added later, so it would cover
    // the offer if both showed.
    offer._contentB = AddAdvice(panel);

    // These buttons belong to the panel, not to either content, so they stay when the contents
    // change. Their tops are 194 units above the panel's foot, below the wells, which begin at
    // 230.
    return root.Add<LosePopUpController>(
        offer, LosePopUpControllerFields{
                   ._mainMenuButton = kit::AddButton(panel, "LoseMainMenu", At(Anchor::Bottom, {-212, 126}, {400, 136}),
                                                     {.icon = "home", .key = "level_main_menu", .textSize = 50}),
                   ._retryButton = kit::AddButton(panel, "LoseRetry", At(Anchor::Bottom, {212, 126}, {400, 136}),
                                                  {.icon = "retry", .key = "lose_retry", .textSize = 50})});
}

SurvivedPopUpController& AddSurvivedPopUp(SceneObject& canvas, const Catalog& catalog) {
    SceneObject& root = AddDefeatBackdrop(canvas, "SurvivedPopUp", catalog);
    SceneObject& asking = AddDefeatPanel(root, "ReviveOffer", kPanelSize, "survived_fallen", kit::kDanger, "skull");
    SceneObject& result =
        AddDefeatPanel(root, "SurvivedResult", {920, 560}, "survived_title", kit::kNavigate, "trophy");
    ReviveOfferFields offer = AddReviveOffer(AddWell(asking, "Well"), catalog);
    // The whole panel is the content here, not just the well, so that the title, the emblem and
    // the skip button come and go with the offer.
    offer._contentA = asking;
    offer._contentB = result;

    // The roulette hangs on the root, outside both contents, so hiding either panel leaves it as
    // it is.
    return root.Add<SurvivedPopUpController>(
        offer, SurvivedPopUpControllerFields{
                   ._endlessModeSettings = &catalog.endlessMode,
                   ._skipButton = kit::AddButton(asking, "SurvivedSkip", At(Anchor::Bottom, {0, 126}, {520, 136}),
                                                 {.key = "survived_skip", .textSize = 54}),
                   ._timeLocalizedString = {"survived_time"},
                   ._time = kit::AddLabel(result, "Time", Across(Anchor::Top, -210, 150, 60),
                                          {.size = 116, .color = kit::kInk}),
                   ._rewardLocalizedString = {"level_reward"},
                   ._reward = kit::AddAmount(result, "Reward", At(Anchor::Bottom, {0, 150}, {400, 124}), "coin").value,
                   ._winPopUpRouletteController = AddRoulette(root, catalog, "roulette_collect"),
                   ._showRewardTime = 2.8f});
}

}  // namespace content
