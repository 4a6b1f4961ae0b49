/*
 * Drives the input actions with made-up pointer events and checks which callbacks fire, and where.
 * Send pushes one event and steps the engine, the enabled map calls the registered Receiver, and
 * the Receiver notes a word with the x that Point reads during that callback. The tests compare
 * the list of notes, so order and position both count.
 */
#include "game/input/GameInputActions.h"

#include "engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes what was performed, with the position that the action "Point" reads at that moment.
struct Receiver : GameInputActions::IGameActions {
    explicit Receiver(GameInputActions& actions) : actions(actions) {}

    void OnPoint(const ActionEvent&) override {}
    void OnDown(const ActionEvent& event) override {
        // The performed phase is skipped, so a press leaves just one "down" and one "up" here.
        if (!event.performed()) Note(event.started() ? "down" : "up");
    }
    void OnClick(const ActionEvent& event) override {
        if (event.performed()) Note("tap");
    }
    void OnPress(const ActionEvent& event) override {
        if (event.performed()) Note("hold");
    }
    void Note(const char* what) { heard.push_back(fmt::format("{} {:.0f}", what, actions.Game().Point().value().x)); }

    GameInputActions& actions;
    std::vector<std::string> heard;
};

class GameInputActionsTest : public EngineTest {
protected:
    GameInputActionsTest() {
        _actions.Game().SetCallbacks(&_receiver);
        _actions.Game().Enable();
    }

    void Send(int id, PointerPhase phase, float x, PointerDevice device = PointerDevice::Touch) {
        Pointers::current().Push({id, device, phase, {x, 100}});
        Step();
    }
    void Tap(PointerDevice device = PointerDevice::Touch) {
        Send(0, PointerPhase::Down, 10, device);
        Send(0, PointerPhase::Up, 10, device);
    }

    GameInputActions _actions;
    Receiver _receiver{_actions};
};

TEST_F(GameInputActionsTest, EveryDeviceTaps) {
    for (const auto device : {PointerDevice::Touch, PointerDevice::Mouse, PointerDevice::Pen}) {
        Tap(device);
        EXPECT_THAT(std::exchange(_receiver.heard, {}), ElementsAre("down 10", "up 10", "tap 10"));
    }
}

TEST_F(GameInputActionsTest, AHoldActsOnceWhereItIsWhileAnotherFingerSteers) {
    Send(0, PointerPhase::Down, 10);
    Send(1, PointerPhase::Down, 400);
    // Twenty-nine moves, one step each, let time pass for the hold while finger 0 drags from 20 to
    // 300. The resting finger gives the single "hold 400", and neither release adds a tap.
    for (float x = 20; x <= 300; x += 10) Send(0, PointerPhase::Move, x);
    Send(1, PointerPhase::Up, 400);
    Send(0, PointerPhase::Up, 300);
    EXPECT_THAT(_receiver.heard, ElementsAre("down 10", "down 400", "hold 400", "up 400", "up 300"));
}

TEST_F(GameInputActionsTest, OnlyTheRegisteredReceiversOfAnEnabledMapHear) {
    Receiver second(_actions);
    // Setting replaces _receiver, and adding the same receiver again must not double its notes:
    // one tap still gives three.
    _actions.Game().SetCallbacks(&second);
    _actions.Game().AddCallbacks(&second);
    Tap();
    _actions.Game().Disable();
    Tap();
    EXPECT_THAT(_receiver.heard, IsEmpty());
    EXPECT_THAT(second.heard, ElementsAre("down 10", "up 10", "tap 10"));
}

}  // namespace
}  // namespace engine
