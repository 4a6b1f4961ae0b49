/*
 * Builds the rating pop-up: a row of five stars above a showcase with a hint, and a feedback field
 * with a send button in the same places. A tap on a star goes to the pop-up's controller as a
 * rating from 1 to 5. The controller is attached last, because it takes the stars, the field and
 * the send button as its fields.
 */
#include "content/screens/menu/RateScreen.h"

#include "content/Identity.h"
#include "content/screens/menu/MenuParts.h"

namespace content {

using namespace kit;

namespace {

constexpr int kStarCount = 5;
constexpr int kFeedbackLimit = 200;

RatePopUpStarController& AddStar(SceneObject& popUp, SceneObject& panel, int rating) {
    // Centres the row on the panel: ratings 1, 3 and 5 land at x -328, 0 and 328.
    const float x = 164 * (static_cast<float>(rating) - (kStarCount + 1) / 2.0f);
    Button& button = AddTouchArea(panel, fmt::format("Rate{}", rating), At(Anchor::Top, {x, -300}, Vec2(156)));
    // The controller is looked up at the tap, not here, because it does not yet exist while the
    // stars are being made.
    button.click.Bind([&popUp, rating] { popUp.Get<RatePopUpController>()->ChoiceRate(rating); });

    // The empty star stays visible underneath. The full one above it is shown or hidden by its
    // colour alone, white or fully transparent.
    AddIcon(button.object(), "star_empty", kWholeParent);
    return button.object().Add<RatePopUpStarController>(
        RatePopUpStarControllerFields{._button = button,
                                      ._image = AddIcon(button.object(), "star", kWholeParent),
                                      ._activeStarColor = kWhite,
                                      ._inactiveStarColor = kWhite.WithAlpha(0)});
}

}  // namespace

RatePopUpController& AddRatePopUp(SceneObject& parent) {
    const PopUp popUp = AddPopUp(parent, "RatePopUp", {940, 1020}, "menu_rate");
    popUp.CloseOnClick();
    SceneObject& panel = popUp.panel;
    AddLabel(panel, "Question", Across(Anchor::Top, -150, 80, 50),
             {.key = "menu_rate_question", .size = 56, .color = kInk});

    // The form, when it opens, covers both of these.
    const Placement form = At(Anchor::Top, {0, -610}, {840, 400});
    SceneObject& showcase = AddShowcase(panel, "Showcase", form);
    AddIcon(showcase, "castle", At(Vec2(0), Vec2(300)));
    // The left banner is mirrored by its negative x scale, so the pair is symmetrical.
    for (const float side : {-1.0f, 1.0f})
        AddIcon(showcase, "banner", At({side * 260, -30}, Vec2(190))).object().setLocalScale({side, 1, 1});
    AddLabel(panel, "Hint", At(Anchor::Bottom, {0, 112}, {600, 60}),
             {.key = "menu_rate_hint", .size = 44, .color = kInk});

    // Made after the showcase and given the same placement, so that it lies exactly on top.
    TextField& feedback = AddTextField(panel, "Feedback", form, "menu_feedback", kFeedbackLimit);
    RatePopUpControllerFields fields{
        ._productName = kProductName,
        ._applicationId = kApplicationId,
        ._inputField = feedback,
        ._sendButton = AddButton(panel, "Send", At(Anchor::Bottom, {0, 112}, {500, 132}),
                                 {.tone = kConfirm, .icon = "mail", .key = "menu_send"}),
        ._inputLimit = AddLabel(feedback.object(), "FeedbackLength", At(Anchor::BottomRight, {-100, -32}, {170, 52}),
                                {.size = 44, .color = kInk, .align = TextAlign::Right})};
    // Added in rising order, so a star's index in the list is its rating minus one. This has to
    // happen before the fields are moved into the controller.
    for (int rating = 1; rating <= kStarCount; ++rating) fields._stars.emplace_back(AddStar(popUp.root, panel, rating));
    return popUp.root.Add<RatePopUpController>(std::move(fields));
}

}  // namespace content
