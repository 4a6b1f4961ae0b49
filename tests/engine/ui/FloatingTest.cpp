#include "engine/EngineTest.h"
#include "engine/input/Pointers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Floater.h"
#include "engine/ui/FloatingPlaces.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

using Outcome = FloatPlace::Outcome;

constexpr Rect kField{0, 0, 400, 300};
constexpr float kGap = 4;

struct PlaceCase {
    const char* name;
    std::vector<FloatRequest> floats;
    std::vector<ClearArea> areas;
    std::vector<FloatPlace> expected;
};

// A float 40 by 20, anchored at its middle.
FloatRequest FloatAt(float x, float y) {
    return {{x - 20, y - 10, 40, 20}, {x, y}};
}

class PlaceFloatsTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceFloatsTest, TakesTheNearestFreePlaceOrHidesTheFloat) {
    const PlaceCase& test = GetParam();
    const std::vector<FloatPlace> places = PlaceFloats(test.floats, test.areas, kField, kGap);
    ASSERT_EQ(places.size(), test.expected.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].outcome, test.expected[i].outcome) << "float " << i;
        EXPECT_NEAR(places[i].shift.x, test.expected[i].shift.x, 1e-3f) << "float " << i;
        EXPECT_NEAR(places[i].shift.y, test.expected[i].shift.y, 1e-3f) << "float " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceFloatsTest,
    testing::Values(
        PlaceCase{"Free", {FloatAt(100, 100)}, {}, {{}}},
        PlaceCase{"PartlyBeyondTheEdge", {FloatAt(390, 100), FloatAt(100, 5)}, {}, {{{-10, 0}}, {{0, 5}}}},
        PlaceCase{"AnchoredBeyondTheEdge", {FloatAt(410, 100)}, {}, {{{}, Outcome::BeyondTheEdge}}},
        PlaceCase{"AnchoredUnderTheDisplay",
                  {FloatAt(100, 280), FloatAt(200, 250)},
                  {{{0, 260, 400, 40}, true}},
                  {{{}, Outcome::UnderCover}, {{0, -4}}}},
        // Down by the overlap and the gap, the least way out; the other float gives way in its turn.
        PlaceCase{"UnderAPanel", {FloatAt(100, 100)}, {{{60, 105, 100, 50}}}, {{{0, -9}}}},
        PlaceCase{"StaysWhereItIsWhileThatIsFree",
                  {{{80, 90, 40, 20}, {100, 100}, {0, -30}}},
                  {{{60, 105, 100, 50}}},
                  {{{0, -30}}}},
        PlaceCase{"GoesBackWhereItIsWanted", {{{80, 90, 40, 20}, {100, 100}, {0, -30}}}, {}, {{}}},
        PlaceCase{"OneGivesWayToTheOneBefore", {FloatAt(100, 100), FloatAt(110, 95)}, {}, {{}, {{0, -19}}}},
        // Cornered: down lands on a second panel, and from there the way out is to the left.
        PlaceCase{"PastTwoPanels", {FloatAt(360, 280)}, {{{300, 260, 100, 40}}, {{330, 200, 70, 60}}}, {{{-54, -34}}}},
        PlaceCase{"SparedByWhatPointsAtIt", {FloatAt(100, 100)}, {{{90, 90, 20, 20}, false, 0}}, {{}}},
        PlaceCase{"NoRoom", {FloatAt(200, 150)}, {{{0, 0, 400, 140}}, {{0, 160, 400, 140}}}, {{{}, Outcome::NoRoom}}}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// The screen is 540 by 960, so a canvas unit is half a pixel, and the layout's gap of 10 units is 5 pixels.
constexpr float kLaidOutGap = 5;

class FloatingLayoutTest : public EngineTest {
protected:
    static UiRect& AddRect(SceneObject& parent, const Placement& place) {
        return parent.AddChild("Rect").Add<UiRect>(place);
    }

    SceneObject& canvas = Scene::current().Create("Canvas").Add<Canvas>().object();
    UiRect& anchor = AddRect(canvas, At(Vec2(0), Vec2(0)));
    // On a canvas of its own, in front.
    SceneObject& front = Scene::current().Create("Front").Add<Canvas>(1).object();
    Floater& floater = AddRect(front, At(Vec2(0), Vec2(0))).object().Add<Floater>(anchor);
    Button& button = AddRect(floater.object(), At(Vec2(0), Vec2(80))).object().Add<Button>();
};

TEST_F(FloatingLayoutTest, AFloaterGlidesOffWhatMustStayClearAndIsHiddenWhereItCannotBeReached) {
    floater.AddPart(button.uiRect());
    UiRect& panel = AddRect(canvas, At({0, 60}, {200, 80}));
    panel.object().Add<KeepClear>();
    Step();
    // Down by the 10 pixels that they share, and the gap.
    EXPECT_NEAR(floater.shift().y, -10 - kLaidOutGap, 1e-3f);
    EXPECT_FALSE(button.uiRect().screenRect().Overlaps(panel.screenRect()));
    // Measured again where it has been moved to, it still wants its own place.
    floater.Changed();
    Step();
    EXPECT_NEAR(floater.shift().y, -10 - kLaidOutGap, 1e-3f);

    // Under a finger it holds still, though the panel that it gave way to is gone, so that the tap lands on it.
    const Vec2 finger = button.uiRect().screenRect().center();
    Pointers::current().Push({0, PointerDevice::Touch, PointerPhase::Down, finger});
    panel.object().SetActive(false);
    Step(4);
    EXPECT_NEAR(floater.shift().y, -10 - kLaidOutGap, 1e-3f);
    Pointers::current().Push({0, PointerDevice::Touch, PointerPhase::Up, finger});
    Step();
    EXPECT_NEAR(floater.shift().y, 0, 1e-3f);
    panel.object().SetActive(true);

    // Beneath the display, it is neither seen nor touched.
    UiRect& display = AddRect(canvas, At(Vec2(0), {300, 300}));
    display.object().Add<KeepClear>(true);
    Step();
    EXPECT_EQ(floater.outcome(), Outcome::UnderCover);
    EXPECT_TRUE(Ui::current().Raycast(button.uiRect().screenRect().center()).empty());
    display.object().SetActive(false);
    Step();
    EXPECT_EQ(floater.outcome(), Outcome::Shown);
    EXPECT_FALSE(Ui::current().Raycast(button.uiRect().screenRect().center()).empty());
}

}  // namespace
}  // namespace engine
