#include "content/screens/TutorialScreen.h"

#include "content/kit/PopUp.h"
#include "content/screens/HandReach.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/controllers/tutorial/TutorialJoystickController.h"
#include "game/controllers/tutorial/TutorialPopUpController.h"
#include "game/managers/TutorialManager.h"

namespace content {
namespace {

using namespace kit;

constexpr Vec2 kHandSize{150};
constexpr Vec2 kPointingHandSize{120};
constexpr float kHandBob = 30;

// It rises from the bottom edge to lie beside the banner's button, above the arrows that announce enemies.
TutorialPopUpController& AddMessage(SceneObject& parent) {
    SceneObject& popUp = AddArea(parent, "TutorialMessage", Inset(0, 0, 200, 0), false);
    SceneObject& panel = AddPanel(popUp, "Panel", At(Anchor::Bottom, {0, 195}, {836, 200}));
    AddOutlinedBox(panel, "Medallion", At(Anchor::Left, {88, 6}, Vec2(128)), kNavigate.face, Shape::kRound);
    AddIcon(panel, "general", At(Anchor::Left, {88, 8}, Vec2(94)));
    return popUp.Add<TutorialPopUpController>(TutorialPopUpControllerFields{
        ._closeButton = AddCloseButton(panel, "TutorialClose"),
        ._message = AddLabel(panel, "TutorialText", Inset(172, 28, 26, 16),
                             {.size = 42, .color = kInk, .align = TextAlign::Left, .wrap = true}),
        ._root = panel.Get<UiRect>(),
        ._duration = 0.45f});
}

TutorialHandController& AddHand(SceneObject& parent, std::string name) {
    SceneObject& hand = AddArea(parent, std::move(name), At(Vec2(0), Vec2(0)), false);
    SceneObject& bob = AddArea(hand, "Bob", At(Vec2(0), Vec2(0)));
    AddIcon(bob, "hand", At(Vec2(0), kPointingHandSize).PivotedAt(Anchor::Top));
    return hand.Add<TutorialHandController>(
        TutorialHandControllerFields{._handRoot = bob.Get<UiRect>(), ._amplitude = kHandBob, ._duration = 0.45f});
}

// Each hand's picture keeps clear of what either of them points at.
void KeepHandsClear(std::span<const Handle<TutorialHandController>> hands) {
    for (const Handle<TutorialHandController>& hand : hands) {
        SceneObject& picture = *hand->object().Find("Bob")->Find("hand");
        hand->object().Add<HandReach>(HandReachFields{._hand = hand,
                                                      ._picture = picture.Get<UiRect>(),
                                                      ._bob = kHandBob,
                                                      ._hands = {hands.begin(), hands.end()}});
    }
}

TutorialJoystickController& AddJoystickHint(SceneObject& parent) {
    SceneObject& hint = AddArea(parent, "TutorialJoystick", At(Anchor::Bottom, {0, 440}, Vec2(300)), false);
    AddBox(hint, "Base", kWholeParent, kInk.WithAlpha(0.3f))
        .setShape({.radius = Shape::kRound, .outline = 8, .outlineColor = kWhite});
    const Image& knob = AddOutlinedBox(hint, "Knob", At({0, 90}, Vec2(130)), kWhite, Shape::kRound);
    AddIcon(knob.object(), "hand", At(Vec2(0), kHandSize).PivotedAt(Anchor::Top));
    return hint.Add<TutorialJoystickController>(
        TutorialJoystickControllerFields{._knobRoot = knob.uiRect(), ._duration = 1.6f});
}

}  // namespace

void AddTutorial(SceneObject& bootRoot, const Catalog& catalog) {
    SceneObject& manager = bootRoot.AddChild("TutorialManager");
    SceneObject& screen = AddSafeArea(AddCanvas(manager, "TutorialCanvas", Layer::Tutorial));
    const TutorialManagerFields widgets{
        ._tutorialPopUpController = AddMessage(screen),
        ._tutorialHandControllers = {AddHand(screen, "TutorialHand0"), AddHand(screen, "TutorialHand1")},
        ._tutorialJoystickController = AddJoystickHint(screen)};
    KeepHandsClear(widgets._tutorialHandControllers);
    manager.Add<TutorialManager>(widgets, catalog.tutorial);
}

}  // namespace content
