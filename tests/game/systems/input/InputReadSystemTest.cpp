/*
 * Feeds taps, holds and a steering finger to a running level and checks which control or hero
 * movement answers. Controls are stacked on one spot at the screen's centre, so only their order
 * and state decide who gets a tap. Clicks are appended to one string by name, which shows both who
 * was clicked and how often.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/utils/ShownObjects.h"
#include "support/GameTest.h"

namespace support {
namespace {

class InputReadSystemTest : public GameTest {
protected:
    InputReadSystemTest() {
        game->StartLevel(1);
        game->Step();
    }

    // A control in the middle of the screen, in front of those made before it.
    template <class T>
    T& AddControl() {
        // The canvas is made on first use and then shared, because the front-to-back order of the
        // controls comes from their order as its children.
        if (!_canvas) _canvas = Scene::current().Create("Test").Add<Canvas>(1000).object();
        SceneObject& object = _canvas->AddChild("Control");
        object.Add<UiRect>(At(Anchor::Center, {0, 0}, {200, 200}));
        return object.Add<T>();
    }

    Button& AddButton(std::string name) {
        Button& button = AddControl<Button>();
        button.click.Add([this, name] { clicks += name; });
        return button;
    }

    static Vec2 middle() { return Screen::current().bounds().center(); }
    static Vec3 hero() { return PositionOf(world().heroEntity()); }

    std::string clicks;

private:
    Handle<SceneObject> _canvas;
};

TEST_F(InputReadSystemTest, ATapClicksTheFirstInteractableButtonExactlyOnce) {
    AddButton("back");
    AddButton("middle");
    AddButton("front").setInteractable(false);
    game->Tap(middle());
    // The extra frames give a repeated click time to arrive; it would read "middlemiddle".
    game->Step(5);
    EXPECT_EQ(clicks, "middle");

    game->Hold(middle());
    EXPECT_EQ(clicks, "middle");
}

TEST_F(InputReadSystemTest, AToggleKeepsItsTapFromTheButtonBeneath) {
    AddButton("backdrop");
    const Toggle& toggle = AddControl<Toggle>();
    game->Tap(middle());
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(clicks, "");
}

TEST_F(InputReadSystemTest, ATapActsUnderItsOwnFingerWhileAnotherSteers) {
    AddButton("tapped");
    game->Steer({1, 0});
    game->Step(3);
    game->Press(middle());
    // The steering finger moves between the press and the release, so a click that followed the
    // latest pointer position would miss the button.
    game->Steer({0, -1});
    game->Step();
    game->Release(middle());
    game->Steer({-1, 0});
    game->Step();
    EXPECT_EQ(clicks, "tapped");
}

TEST_F(InputReadSystemTest, ASteeringFingerSteersOnOnceAnotherHasLeftItsButton) {
    AddButton("tapped");
    game->Steer({1, 0});
    game->Step(3);
    for (const float seconds : {0.1f, 0.8f}) {
        game->Hold(middle(), seconds);
        // Taken after the hold has ended, so the 0.3 must be covered in the five frames that
        // follow it.
        const float before = hero().x;
        game->Step(5);
        EXPECT_GT(hero().x, before + 0.3f);
    }
}

TEST_F(InputReadSystemTest, TheHeroFollowsTheStickAtOnceAndTheCameraFollowsTheHero) {
    const Vec3 start = hero();
    game->Steer({1, 0});
    game->Step(2);
    EXPECT_GT(hero().x, start.x + 0.1f);
    game->Run(0.3f);

    game->LetGo();
    const Vec3 stop = hero();
    // No frame runs between letting go and reading the stop, so these five include any sliding on.
    game->Step(5);
    EXPECT_LT(glm::distance(hero(), stop), 0.01f);
    EXPECT_LT(glm::distance(Camera::main()->object().position(), hero() + game->catalog().rendering.cameraPosition),
              0.01f);
}

}  // namespace
}  // namespace support
