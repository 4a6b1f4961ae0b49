#include "content/screens/TutorialScreen.h"

#include "content/kit/PopUp.h"
#include "content/screens/HandReach.h"
#include "content/screens/MessagePlace.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/KeepClear.h"
#include "game/controllers/tutorial/TutorialHandController.h"
#include "game/controllers/tutorial/TutorialJoystickController.h"
#include "game/controllers/tutorial/TutorialPopUpController.h"
#include "game/managers/TutorialManager.h"

namespace content {
namespace {

using namespace kit;

// Over the whole of its bob, from the picture's lowest to its highest, along the hand's own up.
class HandClearance : public KeepClear {
public:
    HandClearance(UiRect& bob, float amplitude) : KeepClear(ClearKind::Pointer), _bob(bob), _amplitude(amplitude) {}

    std::optional<Rect> area() const override {
        const std::optional<Rect> now = KeepClear::area();
        if (!now || !_bob) return now;
        const Vec2 up = Vec2(_bob->object().up()) * _bob->object().scale().y;
        const Vec2 low = -up * _bob->anchoredPosition().y, high = up * (_amplitude - _bob->anchoredPosition().y);
        // To whole pixels, so that it does not change from one moment of the bob to the next, and what keeps clear
        // of it can stay settled.
        return Rect::Between(glm::floor(now->min() + glm::min(low, high)), glm::ceil(now->max() + glm::max(low, high)));
    }

private:
    Handle<UiRect> _bob;
    float _amplitude;
};

// The hint of how to steer stands below the middle of the screen, where the stick is used, but keeps off the hero: on a
// low screen it stands beneath him.
class HintPlace : public Arranger {
public:
    explicit HintPlace(Placement designed) : Arranger(ClearKind::Panel), _designed(designed) {}

    void Arrange(const ClearList& list) override {
        UiRect& hint = *object().Get<UiRect>();
        const float scale = object().scale().x, gap = kGap * scale;
        const Rect designed = hint.screenRect().Moved(Vec2(0, _lowered));
        const ClearKinds hero{ClearKind::Subject};
        float lowered = 0;
        if (const std::optional<float> down =
                list.ClearAlong(designed, Vec2(0, -1), hero, gap, designed.y - list.field().y))
            lowered = *down;
        else if (const std::optional<float> up = list.ClearAlong(designed, Vec2(0, 1), hero, gap, list.field().height))
            lowered = -*up;
        if (lowered == _lowered) return;
        _lowered = lowered;
        Placement place = _designed;
        place.position.y -= lowered / scale;
        hint.setPlacement(place);
    }

private:
    static constexpr float kGap = 24;
    Placement _designed;
    float _lowered = 0;  // In pixels.
};

constexpr Vec2 kHandSize{150};
constexpr Vec2 kPointingHandSize{104};
constexpr float kHandBob = 30;

constexpr Vec2 kMessageSize{836, 200};
// From the bottom of the panel's parent to the panel's middle.
constexpr Vec2 kMessageRest{0, 195};

// It rises from the bottom edge, above the widgets of the display that stand there, or else from beneath those at the
// top.
TutorialPopUpController& AddMessage(SceneObject& parent) {
    SceneObject& popUp = AddArea(parent, "TutorialMessage", kWholeParent, false);
    // Beneath the hands.
    popUp.SetSiblingIndex(0);
    SceneObject& panel = AddPanel(popUp, "Panel", At(Anchor::Bottom, kMessageRest, kMessageSize));
    auto& place = popUp.Add<MessagePlace>(MessagePlaceFields{._panel = panel.Get<UiRect>(), ._rest = kMessageRest});
    panel.Add<MessageClearance>(place);
    AddOutlinedBox(panel, "Medallion", At(Anchor::Left, {88, 6}, Vec2(128)), kNavigate.face, Shape::kRound);
    AddIcon(panel, "general", At(Anchor::Left, {88, 8}, Vec2(94)));
    return popUp.Add<TutorialPopUpController>(TutorialPopUpControllerFields{
        ._closeButton = AddCloseButton(panel, "TutorialClose"),
        ._message = AddLabel(panel, "TutorialText", Inset(172, 28, 26, 16),
                             {.size = 42, .color = kInk, .align = TextAlign::Left, .wrap = true}),
        ._root = panel.Get<UiRect>(),
        ._duration = 0.45f});
}

// `outline` is what the hand's picture draws, read from it once for both hands.
TutorialHandController& AddHand(SceneObject& parent, std::string name, const std::vector<Rect>& outline) {
    SceneObject& hand = AddArea(parent, std::move(name), At(Vec2(0), Vec2(0)), false);
    // At the hand's own point when it rests: the hand's picture is laid out from there.
    SceneObject& bob = AddArea(hand, "Bob", At(Vec2(0), Vec2(0)));
    const Image& picture = AddIcon(bob, "hand", At(Vec2(0), kPointingHandSize).PivotedAt(Anchor::Top));
    auto& controller = hand.Add<TutorialHandController>(
        TutorialHandControllerFields{._handRoot = bob.Get<UiRect>(), ._amplitude = kHandBob, ._duration = 0.45f});
    picture.object().Add<HandClearance>(*bob.Get<UiRect>(), kHandBob);
    hand.Add<HandReach>(
        HandReachFields{._hand = controller, ._picture = picture.uiRect(), ._bob = kHandBob, ._outline = outline});
    return controller;
}

TutorialJoystickController& AddJoystickHint(SceneObject& parent) {
    const Placement place = At(Anchor::Bottom, {0, 440}, Vec2(300));
    SceneObject& hint = AddArea(parent, "TutorialJoystick", place, false);
    hint.Add<HintPlace>(place);
    hint.Add<KeepClear>(ClearKind::Panel);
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
    const std::vector<Rect> outline = OutlineOf(*Icon("hand"));
    const std::array<Handle<TutorialHandController>, 2> hands{AddHand(screen, "TutorialHand0", outline),
                                                              AddHand(screen, "TutorialHand1", outline)};
    const TutorialManagerFields widgets{._tutorialPopUpController = AddMessage(screen),
                                        ._tutorialHandControllers = hands,
                                        ._tutorialJoystickController = AddJoystickHint(screen)};
    manager.Add<TutorialManager>(widgets, catalog.tutorial);
}

}  // namespace content
