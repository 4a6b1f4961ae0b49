#include "content/screens/TutorialScreen.h"

#include "content/kit/PopUp.h"
#include "content/screens/HandReach.h"
#include "content/screens/MessagePlace.h"
#include "engine/ui/KeepClear.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/controllers/tutorial/TutorialJoystickController.h"
#include "game/controllers/tutorial/TutorialPopUpController.h"
#include "game/managers/TutorialManager.h"

namespace content {
namespace {

using namespace kit;

// Other offers keep clear of a hand, over its whole bob, but the one that it points at stays where the hand has found
// it.
class HandClearance : public KeepClear {
public:
    HandClearance(TutorialHandController& hand, UiRect& bob, float amplitude)
        : _hand(hand), _bob(bob), _amplitude(amplitude) {}

    std::optional<Rect> area() const override {
        const std::optional<Rect> now = KeepClear::area();
        if (!now || !_bob) return now;
        // From the bob's lowest to its highest, along the hand's own up.
        const Vec2 up = Vec2(_bob->object().up()) * _bob->object().scale().y;
        const Vec2 low = -up * _bob->anchoredPosition().y, high = up * (_amplitude - _bob->anchoredPosition().y);
        return Rect::Between(now->min() + glm::min(low, high), now->max() + glm::max(low, high));
    }

    bool Spares(const SceneObject& floater) const override {
        const Handle<SceneObject> target = _hand ? _hand->target() : nullptr;
        return target && (floater.IsWithin(*target) || target->IsWithin(floater));
    }

private:
    Handle<TutorialHandController> _hand;
    Handle<UiRect> _bob;
    float _amplitude;
};

constexpr Vec2 kHandSize{150};
constexpr Vec2 kPointingHandSize{120};
constexpr float kHandBob = 30;

constexpr Vec2 kMessageSize{836, 200};
// From the bottom of the panel's parent to the panel's middle.
constexpr Vec2 kMessageRest{0, 195};
// Beside the banner's button.
constexpr float kMessageBeside = 200;
// From the top of the screen to just beneath the count of units, the lowest of the panels there, so that on a wide
// screen the message stays clear of the hero.
constexpr float kMessageBelowPanels = 212;

// It rises from the bottom edge, above the arrows that announce enemies, or else from beneath the panels at the top.
TutorialPopUpController& AddMessage(SceneObject& parent, std::span<const Handle<TutorialHandController>> hands) {
    const Placement low = Inset(0, 0, kMessageBeside, 0);
    const Placement high{
        .anchorMin = Vec2(0, 1),
        .anchorMax = Vec2(1, 1),
        .pivot = Anchor::Bottom,
        .position = Vec2(-kMessageBeside / 2, -kMessageBelowPanels - kMessageRest.y - kMessageSize.y / 2),
        .size = Vec2(-kMessageBeside, 0)};
    SceneObject& popUp = AddArea(parent, "TutorialMessage", low, false);
    // Beneath the hands.
    popUp.SetSiblingIndex(0);
    SceneObject& panel = AddPanel(popUp, "Panel", At(Anchor::Bottom, kMessageRest, kMessageSize));
    panel.Add<KeepClear>();
    popUp.Add<MessagePlace>(MessagePlaceFields{._places = {low, high},
                                               ._panel = panel.Get<UiRect>(),
                                               ._rest = kMessageRest,
                                               ._hands = {hands.begin(), hands.end()}});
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
    const Image& picture = AddIcon(bob, "hand", At(Vec2(0), kPointingHandSize).PivotedAt(Anchor::Top));
    auto& controller = hand.Add<TutorialHandController>(
        TutorialHandControllerFields{._handRoot = bob.Get<UiRect>(), ._amplitude = kHandBob, ._duration = 0.45f});
    picture.object().Add<HandClearance>(controller, *bob.Get<UiRect>(), kHandBob);
    return controller;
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
    const std::array<Handle<TutorialHandController>, 2> hands{AddHand(screen, "TutorialHand0"),
                                                              AddHand(screen, "TutorialHand1")};
    const TutorialManagerFields widgets{._tutorialPopUpController = AddMessage(screen, hands),
                                        ._tutorialHandControllers = hands,
                                        ._tutorialJoystickController = AddJoystickHint(screen)};
    KeepHandsClear(widgets._tutorialHandControllers);
    manager.Add<TutorialManager>(widgets, catalog.tutorial);
}

}  // namespace content
