#include "content/screens/TutorialScreen.h"

#include "content/kit/PopUp.h"
#include "engine/ui/KeepClear.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/controllers/tutorial/TutorialJoystickController.h"
#include "game/controllers/tutorial/TutorialPopUpController.h"
#include "game/managers/TutorialManager.h"

namespace content {
namespace {

using namespace kit;

// Other offers keep clear of the hand, but the one that it points at stays where the hand has found it.
class HandClearance : public KeepClear {
public:
    explicit HandClearance(TutorialHandController& hand) : _hand(hand) {}

    bool Spares(const SceneObject& floater) const override {
        const Handle<SceneObject> target = _hand ? _hand->target() : nullptr;
        return target && (floater.IsWithin(*target) || target->IsWithin(floater));
    }

private:
    Handle<TutorialHandController> _hand;
};

constexpr Vec2 kHandSize{150};
// From the middle of a button to the fingertip, which leaves the button in sight.
constexpr float kHandGap = 45;

// It rises from the bottom edge to lie beside the banner's button, above the arrows that announce enemies.
TutorialPopUpController& AddMessage(SceneObject& parent) {
    SceneObject& popUp = AddArea(parent, "TutorialMessage", Inset(0, 0, 200, 0), false);
    SceneObject& panel = AddPanel(popUp, "Panel", At(Anchor::Bottom, {0, 195}, {836, 200}));
    panel.Add<KeepClear>();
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
    const Image& picture = AddIcon(hand, "hand", At({0, -kHandGap}, kHandSize).PivotedAt(Anchor::Top));
    auto& controller = hand.Add<TutorialHandController>(
        TutorialHandControllerFields{._handRoot = picture.uiRect(), ._amplitude = 30, ._duration = 0.45f});
    picture.object().Add<HandClearance>(controller);
    return controller;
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
    manager.Add<TutorialManager>(widgets, catalog.tutorial);
}

}  // namespace content
