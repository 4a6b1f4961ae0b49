/*
 * Drives the engine's widgets with touch events given in pixels and reads back what the widgets
 * report. A frame step follows each event, so the next check sees the state after that frame.
 * Buttons made through the fixture append their letter to one shared string, which shows both who
 * was clicked and in what order. Placements are in canvas units, but touches and screen rectangles
 * are in pixels, so expected values often differ from them by a factor of two.
 */
#include "engine/EngineTest.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PressRelay.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

using enum PointerPhase;

MATCHER_P(IsAt, point, "") {
    *result_listener << ToString(Vec3(Vec2(arg), 0));
    return glm::distance(Vec2(arg), point) < 0.01f;
}

// The screen is 540 by 960, so a canvas unit is half a pixel.
class WidgetTest : public EngineTest {
protected:
    static constexpr Vec2 kMiddle{270, 480};

    static SceneObject& AddCanvas(int order) { return Scene::current().Create("Canvas").Add<Canvas>(order).object(); }
    static UiRect& AddRect(SceneObject& parent, const Placement& place) {
        return parent.AddChild("Rect").Add<UiRect>(place);
    }
    Button& AddButton(SceneObject& parent, const Placement& place, char name) {
        Button& button = AddRect(parent, place).object().Add<Button>();
        button.click.Add([this, name] { clicks += name; });
        return button;
    }

    void Touch(PointerPhase phase, Vec2 point, int finger = 0) {
        Pointers::current().Push({finger, PointerDevice::Touch, phase, point});
        Step();
    }
    void Tap(Vec2 point) {
        Touch(Down, point);
        Touch(Up, point);
    }

    SceneObject& canvas = AddCanvas(0);
    std::string clicks;
};

TEST_F(WidgetTest, ACanvasCoversTheScreenFromAnywhereInTheSceneAndFollowsAResize) {
    SceneObject& building = Scene::current().Create("Building");
    building.setPosition({12, 3, -40});
    building.setRotation(Yaw(180));
    SceneObject& floating = building.AddChild("Canvas").Add<Canvas>().object();
    SceneObject& upright = Scene::current().Create("Upright").Add<Canvas>(0, CanvasFit::Whole).object();
    const auto addCorner = [](SceneObject& canvas) -> UiRect& {
        return AddRect(AddRect(canvas, Inset(20)).object(), At(Anchor::TopRight, {-80, -60}, {100, 40}));
    };
    UiRect& corner = addCorner(floating);
    UiRect& uprightCorner = addCorner(upright);
    // The corner lies 20 + 80 units from the right and 20 + 60 from the top of a design of 1080 by
    // 1920, at (980, 1840), which is (490, 920) in pixels. The building's own position and turn
    // must not count.
    EXPECT_THAT(corner.object().position(), IsAt(Vec2(490, 920)));
    EXPECT_THAT(uprightCorner.object().position(), IsAt(Vec2(490, 920)));

    // A landscape screen turns the design with it, 1080 units high; or else it fits the whole design, 1920 high.
    Screen::current().Resize(1280, 720);
    EXPECT_THAT(corner.object().position(), IsAt(Vec2(1280 - 100 / 1.5f, 720 - 80 / 1.5f)));
    EXPECT_THAT(corner.screenRect().size(), IsAt(Vec2(100, 40) / 1.5f));
    // Here 720 pixels show 1920 units, 0.375 pixel each: 100 units become 37.5, 80 become 30 and
    // the height of 40 becomes 15.
    EXPECT_THAT(uprightCorner.object().position(), IsAt(Vec2(1280 - 37.5f, 720 - 30)));
    EXPECT_THAT(uprightCorner.screenRect().size(), IsAt(Vec2(37.5f, 15)));
}

TEST_F(WidgetTest, ALooseWidgetTakesItsDesignedSizeWhenPutOnACanvas) {
    UiRect& icon = Scene::current().Create("Icon").Add<UiRect>(At(Anchor::BottomLeft, Vec2(0), Vec2(60)));
    icon.object().SetParent(canvas, KeepPose::World);
    icon.setAnchoredPosition({200, 100});
    // The centre is at (200, 100) units, or (100, 50) pixels, and the side of 60 units makes 30
    // pixels, so the lower corner is 15 less on both axes.
    EXPECT_THAT(icon.screenRect().min(), IsAt(Vec2(85, 35)));
    EXPECT_THAT(icon.screenRect().size(), IsAt(Vec2(30)));
}

TEST_F(WidgetTest, OnlyTheFrontButtonClicksAndOnlyForAWholeTap) {
    SceneObject& above = AddCanvas(1);
    Button& front = AddButton(above, At(Vec2(0), Vec2(200)), 'f');
    AddButton(canvas, kWholeParent, 'b');
    // The front button spans 100 pixels around the middle, so (10, 10) misses it and reaches the
    // one behind.
    Tap(kMiddle);
    Tap({10, 10});
    EXPECT_EQ(std::exchange(clicks, ""), "fb");

    // A release away from the button and a cancelled touch both end the press without a click.
    Touch(Down, kMiddle);
    Touch(Up, {10, 10});
    Touch(Down, kMiddle);
    Touch(Cancel, kMiddle);
    EXPECT_FALSE(front.pressed());

    // A disabled button still blocks the tap, which must not fall through to the button behind.
    front.setInteractable(false);
    Tap(kMiddle);

    // A pop-up opens over the button while it is held.
    Touch(Down, {10, 10});
    AddButton(above, kWholeParent, 'p');
    // The release lands on the pop-up but the press began on the button beneath, so neither gets a
    // whole tap.
    Touch(Up, {10, 10});

    Touch(Down, kMiddle);
    // The pressed button goes away with its canvas, and the rest of the touch must not become a
    // click on the button behind.
    above.Destroy();
    Touch(Move, kMiddle);
    Touch(Up, kMiddle);
    EXPECT_EQ(clicks, "");
}

// A price hangs beneath whichever of two buttons shows; a tap on it is a tap on that button, with the button's own
// look while it is held. While neither shows, it is not there for a finger, which reaches what lies beneath.
TEST_F(WidgetTest, APressOnARelayGoesToTheFirstOfItsControlsThatShows) {
    const Button& under = AddButton(canvas, kWholeParent, 'u');
    Button& first = AddButton(canvas, At(Vec2(0, 200), Vec2(100)), '1');
    Button& second = AddButton(canvas, At(Vec2(0, 200), Vec2(100)), '2');
    // The relay spans 430 to 530 pixels in height and the buttons 555 to 605, so a tap in the
    // middle can reach them only through the relay.
    AddRect(canvas, At(Vec2(0), Vec2(200))).object().Add<PressRelay>(std::vector<Handle<Control>>{first, second});
    Tap(kMiddle);
    first.object().SetActive(false);
    Touch(Down, kMiddle);
    EXPECT_TRUE(second.pressed());
    Touch(Up, kMiddle);
    second.object().SetActive(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, "12u");
    EXPECT_FALSE(under.pressed());
}

TEST_F(WidgetTest, TheJoystickStartsUnderAFingerAndFollowsOnlyThatOne) {
    UiRect& ring = AddRect(canvas, At(Anchor::BottomLeft, Vec2(200), Vec2(200)));
    auto& stick = canvas.Add<Joystick>(JoystickFields{ring, AddRect(ring.object(), {})});
    Touch(Down, kMiddle);
    EXPECT_THAT(stick.value(), IsAt(Vec2(0)));
    // The ring is 200 units wide, a radius of 50 pixels, so 25 pixels is half of the full tilt.
    Touch(Move, kMiddle + Vec2(25, 0));
    EXPECT_THAT(stick.value(), IsAt(Vec2(0.5f, 0)));

    // This offset is 500 pixels long, far outside the ring, so the value is cut to length 1:
    // (-300, 400) / 500 = (-0.6, 0.8).
    Touch(Move, kMiddle + Vec2(-300, 400));
    Touch(Down, {10, 10}, 1);
    Touch(Move, {90, 10}, 1);
    Touch(Up, {90, 10}, 1);
    EXPECT_THAT(stick.value(), IsAt(Vec2(-0.6f, 0.8f)));

    // Hiding the stick ends its touch. The finger lifts while it is hidden, and the stick must
    // come back at rest with its ring in the designed place.
    canvas.SetActive(false);
    EXPECT_THAT(stick.value(), IsAt(Vec2(0)));
    Touch(Up, kMiddle);
    canvas.SetActive(true);
    EXPECT_THAT(stick.value(), IsAt(Vec2(0)));
    EXPECT_THAT(ring.anchoredPosition(), IsAt(Vec2(200)));
}

TEST_F(WidgetTest, DraggingACellScrollsItsListAndHiddenCellsCannotBeTouched) {
    SceneObject& window = AddRect(canvas, At(Vec2(0), Vec2(200))).object();
    UiRect& content = AddRect(window, At(Anchor::Top, Vec2(0), Vec2(0)).PivotedAt(Anchor::Top));
    content.object().Add<Grid>(GridFields{._cellSize = {200, 100}});
    auto& list = window.Add<ScrollList>(content);
    for (const char name : {'1', '2', '3', '4'}) AddButton(content.object(), {}, name);
    Step();

    // The window ends 50 pixels below the middle. The first tap hits cell 2; the second falls
    // where cell 3 lies, past that edge, and clicks nothing.
    Tap(kMiddle + Vec2(0, -25));
    Tap(kMiddle + Vec2(0, -75));
    Touch(Down, kMiddle + Vec2(0, -25));
    Touch(Move, kMiddle + Vec2(0, 400));
    Touch(Up, kMiddle + Vec2(0, 25));
    Run(1);
    // Four cells of 100 units less a window of 200 leave 200 to scroll, however far the finger
    // went. Cell 4 then lies where cell 2 was, and the drag itself adds no click.
    EXPECT_FLOAT_EQ(list.offset(), 200);
    Tap(kMiddle + Vec2(0, -25));
    EXPECT_EQ(clicks, "24");
}

TEST_F(WidgetTest, ATextFieldKeepsWholeCharactersWithinItsLimit) {
    auto& field =
        AddRect(canvas, At(Vec2(0), Vec2(200)))
            .object()
            .Add<TextField>(TextFieldFields{canvas.AddChild("Label").Add<Text>(), canvas.AddChild("Hint"), 5});
    Ui& ui = Ui::current();
    // No field has been tapped yet, so this text is dropped.
    ui.TypeText("lost");
    Tap(kMiddle);
    // The byte \xff is not valid UTF-8 and becomes U+FFFD. An emoji counts as two towards the
    // limit of 5, as in UTF-16: 1 + 1 + 2 = 4, and a second one would make 6, so it is left out
    // whole.
    ui.TypeText("ñ\xff😀");
    ui.TypeText("😀");
    EXPECT_EQ(field.text(), "ñ\uFFFD😀");
    // Erasing takes the whole emoji, which brings the count down to 2 and leaves room for three of
    // the four letters.
    ui.EraseCharacter();
    ui.TypeText("abcd");
    EXPECT_EQ(field.text(), "ñ\uFFFDabc");

    Tap({10, 10});
    EXPECT_FALSE(ui.isTyping());
}

}  // namespace
}  // namespace engine
