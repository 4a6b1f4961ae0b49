/*
 * Checks what the player sees over the battle: the pause menu, building buttons, level timer,
 * health bars and panels fitted to the screen. Tests of whole screens start a level and tap
 * widgets by name, while the others build one small object, feed it values and compare the result.
 * The fixture waits for the menu first, so every fixture test begins with a running game. Time
 * matters in the pause test, where half a second is run before the paused duration is read.
 */
#include "content/kit/Elements.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/controllers/audio/MusicController.h"
#include "game/controllers/battle/BuildingController.h"
#include "game/controllers/hud/HealthBarController.h"
#include "game/controllers/hud/TimerController.h"
#include "game/effects/SafeArea.h"
#include "game/managers/LevelManager.h"
#include "game/utils/RectExtensions.h"
#include "game/utils/SyncChildrenTransformsUtil.h"
#include "support/GameTest.h"

namespace support {
namespace {

class HudTest : public GameTest {
protected:
    HudTest() { game->WaitForMenu(); }
};

TEST_F(HudTest, PausingStopsTheBattleAndOffersVolumeLanguageAndTheWayOut) {
    game->StartLevel(1);
    game->Tap("Pause");
    game->Run(0.5f);
    const float pausedAt = LevelManager::instance->levelDuration();

    SceneObject& speaker = Scene::current().Create("Speaker");
    // The source's own volume is a factor that the slider scales: 0.8 with the slider at a quarter
    // gives 0.2.
    auto& music = speaker.Add<AudioSource>(AudioSourceFields{._volume = 0.8f});
    speaker.Add<MusicController>(VolumeControllerFields{music});
    const Rect track = WidgetNamed("MusicVolume/Fill").Get<UiRect>()->screenRect();
    // The drag ends a quarter of the way along the track, which sets the slider to 0.25.
    game->Drag(track.center(), track.min() + track.size() * 0.25f);
    EXPECT_NEAR(music.volume(), 0.2f, 1e-3f);

    game->Tap("Languages");
    game->Tap("Deutsch");
    EXPECT_EQ(TextOf("PauseResume"), "Weiter");
    // The comparison is exact, because no battle time at all may pass during the drag and the
    // taps.
    EXPECT_EQ(LevelManager::instance->levelDuration(), pausedAt);
    game->Tap("PauseResume");
    game->Run(0.5f);
    EXPECT_GT(LevelManager::instance->levelDuration(), pausedAt);

    // A second launch shows that language and music volume are kept between runs, while the sound
    // volume, which was not touched, is still 1.
    Launch();
    game->StartLevel(1);
    game->Tap("Pause");
    game->Run(0.5f);
    EXPECT_EQ(TextOf("Languages"), "Deutsch");
    EXPECT_NEAR(WidgetNamed("MusicVolume").Get<Slider>()->value(), 0.25f, 1e-3f);
    EXPECT_EQ(WidgetNamed("SoundsVolume").Get<Slider>()->value(), 1);
    game->Tap("PauseMainMenu");
    game->WaitForMenu();
    // The level was left while paused, so the clock has to be set going again on the way out, or
    // the menu would stand still.
    EXPECT_EQ(Clock::current().timeScale(), 1);
}

// Each building's buttons on its plot, together with those that it has once it stands.
std::vector<std::pair<const BuildingController*, Rect>> BuildingButtons() {
    std::vector<std::pair<const BuildingController*, Rect>> buttons;
    for (const Handle<BuildingController>& building : Scene::current().FindAll<BuildingController>()) {
        building->SetButtonsInteractable(true);
        // A plot shows other buttons once its building stands, so both levels are set in turn and
        // the active buttons are gathered after each. The building stays at the second level
        // afterwards.
        for (const BuildingLevel level : {BuildingLevel::NotConstructed, BuildingLevel::Constructed}) {
            building->setLevel(level);
            for (const auto& button : building->object().GetAllInTree<Button>(Search::ActiveOnly)) {
                buttons.emplace_back(building.get(), button->uiRect().screenRect());
            }
        }
    }
    return buttons;
}

TEST_F(HudTest, NoBuildingsButtonCoversAnothersInAnyLevel) {
    // Counting starts at 1, so the first entry of the list of levels is not played.
    for (int id = 1; id < std::ssize(game->catalog().game.levels); ++id) {
        game->StartLevel(id);
        game->Step(2);
        const auto buttons = BuildingButtons();
        for (const auto& [one, a] : buttons) {
            for (const auto& [other, b] : buttons) {
                // On each axis this is the distance between the centres less half of both sizes.
                // Two buttons 100 wide with centres 120 apart have a gap of 20; they overlap only
                // if the gap is negative on both axes.
                const Vec2 gap = glm::abs(a.center() - b.center()) - (a.size() + b.size()) / 2.0f;
                // Comparing the controllers' addresses skips buttons of the same building, which
                // may share a place at different levels, and tests each pair of buildings in one
                // order only.
                EXPECT_TRUE(one <= other || gap.x >= 0 || gap.y >= 0)
                    << "level " << id << ": " << one->object().name() << " and " << other->object().name();
            }
        }
        // Each level is unloaded and the menu reached before the next one starts, so buttons of
        // two levels are never gathered together.
        LevelManager::instance->UnloadLevel();
        game->WaitForMenu();
    }
}

TEST_F(HudTest, TheLevelTimerCountsMinutesBeyondTheHour) {
    Text& text = Scene::current().Create("Timer").Add<Text>();
    auto& timer = text.object().Add<TimerController>(TimerControllerFields{text});
    // Fractions are cut off, not rounded, so 59.9 is still 00:59. Minutes do not roll over into
    // hours: 3725 = 62 * 60 + 5.
    for (const auto& [time, shown] : {std::pair{59.9f, "00:59"}, {60, "01:00"}, {605, "10:05"}, {3725, "62:05"}}) {
        timer.SetValue(time);
        EXPECT_EQ(text.text(), shown);
    }
}

TEST_F(HudTest, AHealthBarReusesItsPointsAndColoursThemByHealth) {
    const std::vector<Color> colors{Color::Hex(0), Color::Hex(1), Color::Hex(2)};
    SceneObject& root = Scene::current().Create("Bar");
    Grid& grid = root.Add<Grid>(GridFields{._cellSize = Vec2(1)});
    auto& bar = root.Add<HealthBarController>(
        HealthBarControllerFields{grid, 10, kit::AddBox(root, "Point", {}, kWhite), colors});
    // Writes each visible point as the index of its colour. A colour outside the list would give
    // 3, the index past its end, and fail the comparison.
    const auto points = [&] {
        std::string digits;
        for (const auto& point : root.GetAllInTree<Image>(Search::ActiveOnly)) {
            digits += std::to_string(std::ranges::find(colors, point->color()) - colors.begin());
        }
        return digits;
    };

    bar.Init(25, false);
    game->Step();
    // With 10 columns, 25 points need 3 rows, and cells of size 1 make that a rectangle of 10 by
    // 3.
    EXPECT_EQ(grid.uiRect().size(), Vec2(10, 3));
    bar.Init(4, false);
    bar.Init(10, false);
    // Smaller bars hide the spare points instead of destroying them, so the largest count so far
    // remains. Only 10 are active from here on, which is why the strings below have ten digits.
    EXPECT_EQ(root.children().size(), 25u);
    // Points up to the value take a colour chosen by health and the rest take colour 0: 6 of 10
    // still gives colour 2, 5 of 10 gives colour 1. An enemy has colour 1 even at 9. Values below
    // 0 or above the maximum act like the nearest limit.
    for (const auto& [value, isEnemy, expected] : {std::tuple{10, false, "2222222222"},
                                                   {6, false, "2222220000"},
                                                   {5, false, "1111100000"},
                                                   {0, false, "0000000000"},
                                                   {-3, false, "0000000000"},
                                                   {12, false, "2222222222"},
                                                   {9, true, "1111111110"}}) {
        bar.SetValue(value, isEnemy);
        EXPECT_EQ(points(), expected);
    }
}

TEST_F(HudTest, PanelsKeepClearOfANotchAndIgnoreAnAreaThatMakesNoSense) {
    Screen& screen = Screen::current();
    screen.Resize(1080, 2400);
    SceneObject& canvas = kit::AddCanvas(Scene::current().Create("Root"), "Canvas", kit::Layer::Screen);
    const UiRect& fitted = *kit::AddSafeArea(canvas).Get<UiRect>();
    SceneObject& wide = kit::AddArea(canvas, "Wide").Add<SafeArea>(SafeAreaFields{.ConformY = false}).object();
    // The sensible area has to come first: the two after it, one starting off the screen and one
    // with a NaN, must leave the panel as that one fitted it.
    for (const Rect area : {Rect{0, 75, 1080, 2250}, Rect{-1, 0, 1080, 2400}, Rect{0, NAN, 1080, 100}}) {
        screen.setSafeArea(area);
        game->Step();
        EXPECT_EQ(fitted.screenRect(), (Rect{0, 75, 1080, 2250}));
        // This panel does not conform in height, and the area spans the full width, so it keeps
        // the whole screen.
        EXPECT_EQ(wide.Get<UiRect>()->screenRect(), screen.bounds());
    }

    // A handle is kept because the object is expected to be gone after the step, when a reference
    // would dangle. It has no UiRect to fit, and the error must name it.
    const Handle<SceneObject> flat = Scene::current().Create("Flat").Add<SafeArea>().object();
    game->Step();
    EXPECT_FALSE(flat);
    EXPECT_THAT(game->TakeErrors(), testing::ElementsAre(testing::HasSubstr("Flat")));
}

TEST_F(HudTest, ChildPosesAreCopiedAsFarAsBothHaveChildren) {
    SceneObject& from = Scene::current().Create("From");
    SceneObject& to = Scene::current().Create("To");
    from.AddChild("First").setLocalPosition({1, 2, 3});
    from.AddChild("Second");
    const SceneObject& copy = to.AddChild("Only");
    // The second child has no partner under the target, so the copying has to stop after the
    // first.
    from.Add<SyncChildrenTransformsUtil>(SyncChildrenTransformsUtilFields{from, {to}});
    game->Step();
    EXPECT_EQ(copy.localPosition(), Vec3(1, 2, 3));
}

TEST(RectExtensionsTest, ARayLeavesThroughTheEdgeThatItPointsAt) {
    // Angles are in degrees, with 0 pointing up and positive ones turning left. At 10 the ray
    // meets the top edge 250 * tan(10) = 44.08 left of the centre; at -100 it meets the right edge
    // 500 * tan(10) = 88.16 below it.
    const std::pair<float, Vec2> cases[] = {{0, {0, 250}},   {10, {-44.08f, 250}},   {45, {-250, 250}},
                                            {90, {-500, 0}}, {-100, {500, -88.16f}}, {-120, {433.01f, -250}},
                                            {180, {0, -250}}};
    for (const auto& [angle, fromCenter] : cases) {
        const Vec2 point = RectExtensions::IntersectionByAngleFromCenter({0, 0, 1000, 500}, angle);
        EXPECT_LT(glm::distance(point, Vec2(500, 250) + fromCenter), 0.02f) << angle;
    }
}

TEST_F(HudTest, AHealthBarFadesWhenFullOrEmpty) {
    SceneObject& root = Scene::current().Create("Bar");
    auto& bar = root.Add<HealthBarController>(
        HealthBarControllerFields{._gridLayoutGroup = root.Add<Grid>(GridFields{._cellSize = Vec2(1)}),
                                  ._maxGridColumnCount = 10,
                                  ._healthPointInstance = kit::AddBox(root, "Point", {}, kWhite),
                                  ._healthColors = {Color::Hex(0), Color::Hex(1), Color::Hex(2)},
                                  ._fade = root.Add<CanvasGroup>(),
                                  ._fullAlpha = 0.6f,
                                  ._emptyAlpha = 0.2f});
    bar.Init(10, false);
    // Any value from the maximum of 10 upwards counts as full and any from 0 downwards as empty.
    // All between is opaque, even a single point.
    for (const auto& [value, alpha] : {std::pair{10, 0.6f}, {12, 0.6f}, {9, 1.0f}, {1, 1.0f}, {0, 0.2f}, {-3, 0.2f}}) {
        bar.SetValue(value, false);
        EXPECT_EQ(root.Get<CanvasGroup>()->alpha(), alpha) << value;
    }
}

}  // namespace
}  // namespace support
