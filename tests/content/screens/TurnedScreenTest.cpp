#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"
#include "game/utils/Hits.h"
#include "support/GameTest.h"
#include "support/Widgets.h"

namespace support {
namespace {

constexpr int kLethalDamage = 100'000;

// Each of a pop-up's panels, and whatever stands out from their edges, as far as they show.
std::vector<Rect> PartsOf(std::string_view popUp) {
    std::vector<Rect> parts;
    const auto add = [&parts](const SceneObject& object) {
        const auto rect = object.Get<UiRect>();
        if (rect && object.activeInScene()) parts.push_back(rect->screenRect());
        return rect && object.activeInScene();
    };
    for (const SceneObject* panel : WidgetNamed(popUp).children()) {
        if (!add(*panel)) continue;
        for (const SceneObject* part : panel->children()) add(*part);
    }
    return parts;
}

bool OnScreen(const Rect& part) {
    return Screen::current().bounds().Contains(part.min()) && Screen::current().bounds().Contains(part.max());
}

class TurnedScreenTest : public GameTest {
protected:
    TurnedScreenTest() {
        game->WaitForMenu();
        game->StartLevel(1);
    }

    static float ShortSide() {
        return static_cast<float>(std::min(Screen::current().width(), Screen::current().height()));
    }
};

// What the battle's interface keeps beside the world, a landscape screen keeps too: the buttons and the panels span the
// same share of the screen's short side, as the stronghold does.
TEST_F(TurnedScreenTest, TheBattleKeepsItsProportionsOnALandscapeScreen) {
    for (const auto& [width, height] : {std::pair(540, 960), {1280, 720}, {1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Screen::current().Resize(width, height);
        game->Step();
        EXPECT_NEAR(WidgetNamed("Pause").Get<UiRect>()->screenRect().height / ShortSide(), 116 / 1080.0f, 1e-3f);
        EXPECT_NEAR(WidgetNamed("UnitsPanel").Get<UiRect>()->screenRect().height / ShortSide(), 72 / 1080.0f, 1e-3f);
    }
}

// A pop-up made for the design's height shrinks to fit a landscape screen, its emblem and ribbon included, and takes
// its full size again when the screen turns back.
TEST_F(TurnedScreenTest, APopUpShrinksToFitALandscapeScreen) {
    Screen::current().Resize(1280, 720);
    QueueHit(GameDriver::world().heroEntity(), kLethalDamage);
    game->RunUntil([] { return IsShown("LosePopUp"); }, 20, "the defeat");
    game->Run(0.5f);
    const SceneObject& panel = *WidgetNamed("LosePopUp").Find("Panel");
    EXPECT_LT(panel.scale().x, 0.9f * 720 / 1080);
    const auto expectOnScreen = [] {
        const std::vector<Rect> parts = PartsOf("LosePopUp");
        EXPECT_GT(parts.size(), 3u);
        for (const Rect& part : parts) {
            EXPECT_TRUE(OnScreen(part)) << ToString(Vec3(part.min(), 0)) << ToString(Vec3(part.max(), 0));
        }
    };
    expectOnScreen();

    Screen::current().Resize(540, 960);
    game->Step();
    EXPECT_NEAR(panel.scale().x, 0.5f, 1e-3f);
    expectOnScreen();
}

// Where the defeat must shrink to fit, the pause, which has room enough, shrinks as far, so that the two look alike.
TEST_F(TurnedScreenTest, ThePauseShrinksAsFarAsTheLevelEndPopUps) {
    Screen::current().Resize(1280, 720);
    const auto scaleOf = [](std::string_view popUp) { return WidgetNamed(popUp).Find("Panel")->scale().x; };
    game->Tap("Pause");
    game->Run(0.5f);
    const float paused = scaleOf("SettingsPopUp");
    game->Tap("PauseResume");
    QueueHit(GameDriver::world().heroEntity(), kLethalDamage);
    game->RunUntil([] { return IsShown("LosePopUp"); }, 20, "the defeat");
    game->Run(0.5f);
    EXPECT_LT(scaleOf("LosePopUp"), 0.9f * 720 / 1080);
    EXPECT_NEAR(paused, scaleOf("LosePopUp"), 1e-3f);
}

}  // namespace
}  // namespace support
