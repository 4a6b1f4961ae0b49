#include "engine/EngineTest.h"
#include "engine/input/Pointers.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Floater.h"
#include "engine/ui/FloatingPlaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

using Outcome = FloaterPlace::Outcome;
using Entry = ClearList::Entry;

constexpr Rect kField{0, 0, 400, 300};
constexpr float kGap = 4;
// A hundredth of a pixel: each step goes a hair past what it clears.
constexpr float kNear = 0.01f;

struct PlaceCase {
    const char* name;
    std::vector<FloaterRequest> floaters;
    std::vector<Entry> entries;
    std::vector<FloaterPlace> expected;
    // Besides those of the floaters: the points of buildings that show no offer.
    std::vector<Vec2> otherAnchors = {};
    float reach = 1000;
    // How far above its anchor each floater's button stands, or else each one's own.
    float buttonAbove = 0;
    std::vector<float> buttonsAbove = {};
};

// A floater 40 by 20, anchored at its middle, with a button there.
FloaterRequest FloaterAt(float x, float y) {
    return {.wanted = {x - 20, y - 10, 40, 20}, .anchor = {x, y}};
}

Entry Panel(Rect rect, bool hides = false, float alpha = 1) {
    return {.rect = rect, .hides = hides, .alpha = alpha};
}

Entry Round(Rect rect) {
    return {.rect = rect, .radius = std::min(rect.width, rect.height) / 2, .kind = ClearKind::Control};
}

Entry Arrows(Rect rect) {
    return {.rect = rect, .kind = ClearKind::Edge, .yields = true};
}

Entry Hero(Rect rect) {
    return {.rect = rect, .kind = ClearKind::Subject, .yields = true};
}

// Drawn at `drawn`, kept clear with a margin about it.
Entry HeroBar(Rect drawn, float margin) {
    return {.rect = drawn.Grown(margin), .kind = ClearKind::Subject, .margin = margin};
}

class PlaceFloatersTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceFloatersTest, TakesTheNearestFreePlaceNearHomeOrHidesTheFloater) {
    const PlaceCase& test = GetParam();
    std::vector<Vec2> anchors = test.otherAnchors, buttons;
    for (const FloaterRequest& floater : test.floaters) {
        anchors.push_back(floater.anchor);
        const float above = test.buttonsAbove.empty() ? test.buttonAbove : test.buttonsAbove[buttons.size()];
        buttons.push_back(floater.anchor + Vec2(0, above));
    }
    std::vector<FloaterRequest> floaters = test.floaters;
    for (std::size_t i = 0; i < floaters.size(); ++i)
        floaters[i].buttons = std::span<const Vec2>(buttons).subspan(i, 1);
    ClearList list;
    list.Reset(kField);
    for (const Entry& entry : test.entries) list.Add(entry);

    std::vector<FloaterPlace> places(floaters.size());
    const FloaterRules rules{.gap = kGap, .reach = test.reach, .anchors = anchors};
    PlaceFloaters(floaters, rules, ClearKind::Floater, list, places);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(places[i].outcome, test.expected[i].outcome) << "floater " << i;
        EXPECT_NEAR(places[i].shift.x, test.expected[i].shift.x, kNear) << "floater " << i;
        EXPECT_NEAR(places[i].shift.y, test.expected[i].shift.y, kNear) << "floater " << i;
    }
    // Those shown join the list, for whatever settles after them.
    const auto shown = std::ranges::count_if(places, &FloaterPlace::shown);
    EXPECT_EQ(list.entries().size(), test.entries.size() + static_cast<std::size_t>(shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceFloatersTest,
    testing::Values(
        PlaceCase{"Free", {FloaterAt(100, 100)}, {}, {{}}},
        PlaceCase{"PartlyBeyondTheEdge", {FloaterAt(390, 100), FloaterAt(100, 5)}, {}, {{{-10, 0}}, {{0, 5}}}},
        PlaceCase{"AnchoredBeyondTheEdge", {FloaterAt(410, 100)}, {}, {{{}, Outcome::BeyondTheEdge}}},
        PlaceCase{"AnchoredUnderTheDisplay",
                  {FloaterAt(100, 280), FloaterAt(200, 250)},
                  {Panel({0, 260, 400, 40}, true)},
                  {{{}, Outcome::UnderCover}, {{0, -4}}}},
        // A faint piece of the display hides nothing: the floater beneath it is moved out instead.
        PlaceCase{
            "AnchoredUnderAFaintPanel", {FloaterAt(100, 280)}, {Panel({0, 260, 400, 40}, true, 0.3f)}, {{{0, -34}}}},
        // Down by the overlap and the gap, the least way out; the other floater gives way in its turn.
        PlaceCase{"UnderAPanel", {FloaterAt(100, 100)}, {Panel({60, 105, 100, 50})}, {{{0, -9}}}},
        PlaceCase{"StaysWhereItIsWhileThatIsFree",
                  {{.wanted = {80, 90, 40, 20}, .anchor = {100, 100}, .shift = {0, -30}}},
                  {Panel({60, 105, 100, 50})},
                  {{{0, -30}}}},
        PlaceCase{"GoesBackWhereItIsWanted",
                  {{.wanted = {80, 90, 40, 20}, .anchor = {100, 100}, .shift = {0, -30}}},
                  {},
                  {{}}},
        PlaceCase{"OneGivesWayToTheOneBefore", {FloaterAt(100, 100), FloaterAt(110, 95)}, {}, {{}, {{0, -19}}}},
        // Cornered: down lands on a second panel, and from there the way out is to the left.
        PlaceCase{"PastTwoPanels",
                  {FloaterAt(360, 280)},
                  {Panel({300, 260, 100, 40}), Panel({330, 200, 70, 60})},
                  {{{-54, -34}}}},
        PlaceCase{"NoRoom",
                  {FloaterAt(200, 150)},
                  {Panel({0, 0, 400, 141}), Panel({0, 159, 400, 141})},
                  {{{}, Outcome::NoRoom}}},
        // One that found no room when last placed is first asked whether it finds any at all: it shows once there is
        // some, and where there is still none it is hidden, as before.
        PlaceCase{"NoRoomWhenLastPlacedButNowThereIs",
                  {{.wanted = {180, 140, 40, 20}, .anchor = {200, 150}, .last = {.outcome = Outcome::NoRoom}},
                   FloaterAt(260, 150)},
                  {Panel({0, 0, 400, 141})},
                  {{{0, 5}}, {{0, 5}}}},
        PlaceCase{"NoRoomWhenLastPlacedNorNow",
                  {{.wanted = {180, 140, 40, 20}, .anchor = {200, 150}, .last = {.outcome = Outcome::NoRoom}}},
                  {Panel({0, 0, 400, 141}), Panel({0, 159, 400, 141})},
                  {{{}, Outcome::NoRoom}}},
        // Where a slot is just as wide as it, it shows flush against both sides.
        PlaceCase{"FlushWhereNothingElseLeavesRoom",
                  {FloaterAt(200, 150)},
                  {Panel({0, 0, 400, 140}), Panel({0, 160, 400, 140})},
                  {{}}},
        // Between two panels, nearer to each than the gap, over a stack of arrows toward what lies beyond the edge,
        // which yield, middles and all, only where nothing else leaves room.
        PlaceCase{"OverWhatYieldsAndWithinTheGapWhereNothingElseLeavesRoom",
                  {FloaterAt(120, 150)},
                  {Panel({0, 0, 100, 300}), Panel({142, 0, 258, 300}), Arrows({100, 0, 42, 300})},
                  {{{0.8f, 0}}},
                  {},
                  30},
        // Beside a round control, in the corner of its square that the rounding leaves clear.
        PlaceCase{"InTheCornerOfARoundOne", {FloaterAt(100, 110)}, {Round({0, 0, 100, 100})}, {{}}},
        // Nor does a round cover hide what lies in the corner of its square.
        PlaceCase{"InTheCornerOfARoundCover",
                  {{.wanted = {102, 102, 4, 4}, .anchor = {104, 104}}},
                  {{.rect = {100, 100, 100, 100}, .radius = 50, .hides = true}},
                  {{}}},
        // Where it reaches into the rounding, it steps just clear of it: its corner the gap beyond the round's edge.
        PlaceCase{"OffARoundOneWhereItReachesIn", {FloaterAt(92, 100)}, {Round({0, 0, 100, 100})}, {{{0, 9.316f}}}},
        // At the edge, the room beside the rounding is all the room within its reach; past the square it would be far.
        PlaceCase{"BesideARoundOneWhereOnlyItsRoundingLeavesRoom",
                  {FloaterAt(90, 10)},
                  {Round({0, 0, 100, 100})},
                  {{{24.901f, 0}}},
                  {},
                  30},
        // Anchored on the edge of a cover, as rounding leaves it, it is not beneath it: it steps out, off the cover.
        PlaceCase{"AnchoredOnTheVeryEdgeOfACover",
                  {FloaterAt(100, 260.0001f)},
                  {Panel({0, 260, 400, 40}, true)},
                  {{{0, -14}}}},
        // Too narrow a slot to keep the gap on both sides: it shows, nearly touching them, rather than not at all.
        PlaceCase{"CloserThanTheGapWhereThatAloneLeavesRoom",
                  {FloaterAt(200, 150)},
                  {Panel({0, 0, 400, 138}), Panel({0, 162, 400, 138})},
                  {{}}},
        // Nor would it fit beside the hero's bar and the whole margin kept about it: it comes nearer the bar.
        PlaceCase{"WithinTheMarginAboutTheHeroWhereThatAloneLeavesRoom",
                  {FloaterAt(200, 150)},
                  {Panel({0, 0, 400, 138}), HeroBar({0, 167, 400, 30}, 10)},
                  {{}},
                  {},
                  30},
        // Stepped past all that it meets at once, it would go beyond its reach every way: past the wide panel beneath
        // and over the tall one beside it, or down, or past both sideways. Past the nearest of them only, up off the
        // wide one and aside from the tall one, it stays near, touching both.
        PlaceCase{"PastTheNearestWhereStepsPastAllGoBeyondItsReach",
                  {FloaterAt(100, 100)},
                  {Panel({0, 100, 200, 40}), Panel({115, 20, 45, 120})},
                  {{{-5.8f, -10.8f}}},
                  {},
                  30},
        // The way out below would be nearer the building beneath: it goes up instead, though that is further.
        PlaceCase{
            "KeepsNearerItsOwnBuilding", {FloaterAt(100, 100)}, {Panel({70, 95, 60, 20})}, {{{0, 29}}}, {{100, 75}}},
        // Stepped up past a panel, its button would stand nearer the building above and to the right: it slides left
        // along the panel until it is back on its own side of the line midway between them, by the gap.
        PlaceCase{"SlidesAlongWhatItSteppedPastBackToItsOwnSide",
                  {FloaterAt(100, 100)},
                  {Panel({70, 80, 60, 40}), Panel({0, 0, 400, 76})},
                  {{{-23.271f, 34}}},
                  {{120, 150}},
                  50},
        // Slid back by the gap, even touching what lies about it, it would meet a panel on the left: touching, it stops
        // a fifth of the gap over the line, nearer its own building all the same.
        PlaceCase{"JustOverTheLineWhereThatAloneIsFree",
                  {FloaterAt(100, 100)},
                  {Panel({70, 80, 60, 40}), Panel({0, 0, 400, 76}), Panel({0, 120, 64, 40})},
                  {{{-6.655f, 30.8f}}},
                  {{120, 150}},
                  50},
        // The only free place lies beyond its reach, where it would read as another's.
        PlaceCase{
            "NotFarFromHome", {FloaterAt(200, 150)}, {Panel({100, 80, 200, 140})}, {{{}, Outcome::NoRoom}}, {}, 40},
        // Its button stands above its building. Boxed in above, it may go down past the building further than its
        // reach, for its button comes no further from the building than the reach; to the side it may not.
        PlaceCase{"TowardItsBuildingFurtherThanItsReach",
                  {{.wanted = {80, 120, 40, 20}, .anchor = {100, 100}}},
                  {Panel({0, 84, 400, 216})},
                  {{{0, -60}}},
                  {},
                  40,
                  30},
        PlaceCase{"NotBesideItsBuildingFurtherThanItsReach",
                  {{.wanted = {80, 120, 40, 20}, .anchor = {100, 100}}},
                  {Panel({0, 84, 400, 216}), Panel({0, 0, 170, 84})},
                  {{{}, Outcome::NoRoom}},
                  {},
                  40,
                  30},
        // The second's button is wanted on its anchor, yet it may stray as far from it as the first's may.
        PlaceCase{"AsFarFromItsBuildingAsAnotherButtonMay",
                  {FloaterAt(300, 150), FloaterAt(100, 150)},
                  {Panel({40, 100, 120, 110})},
                  {{}, {{0, -64}}},
                  {},
                  40,
                  0,
                  {30, 0}},
        // The second is boxed in where it is wanted, and the first would leave it no room: tried first, it keeps its
        // place, and the first steps aside for it.
        PlaceCase{"OneThatFindsNoRoomGoesFirstAtASecondTry",
                  {FloaterAt(100, 100), FloaterAt(100, 115)},
                  {Panel({0, 100, 76, 200}), Panel({124, 100, 276, 200}), Panel({60, 129, 80, 171})},
                  {{{0, -9}}, {}},
                  {},
                  30},
        // In a row: the second steps aside for the first, onto the third's only place. Tried first, the third takes it
        // back and leaves the second none; only with the second first too does the first step aside for both.
        PlaceCase{"ThoseThatFindNoRoomGoFirstForAFewRounds",
                  {FloaterAt(100, 150), FloaterAt(130, 150), FloaterAt(180, 150)},
                  {Panel({0, 0, 400, 135}), Panel({0, 165, 400, 135}), Panel({204, 135, 196, 30})},
                  {{{-14, 0}}, {}, {}},
                  {},
                  30},
        // The hero is stepped off where there is room, and else only his middle, for he shows well enough in part.
        PlaceCase{"OffTheHeroWhereThereIsRoom", {FloaterAt(200, 150)}, {Hero({150, 120, 60, 60})}, {{{34, 0}}}, {}, 40},
        PlaceCase{"OffTheHerosMiddleWhereThereIsNoOtherRoom",
                  {FloaterAt(200, 150)},
                  {Hero({140, 100, 120, 80})},
                  {{{0, 20}}},
                  {},
                  40}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// A tower's plot at the top of a tall screen, by the stock's panels: under one and beside the other, round at their
// ends. Stepping past them and back in from the edges reaches the same few places by many ways, each a little
// differently rounded; taken for new places, they used up the search before it came to the room below the one and
// beside the other.
TEST(PlaceFloatersSearchTest, ReachesEachPlaceOnceHoweverItSteppedThere) {
    const std::vector<Vec2> buttons{{121.5f, 963.5f}};
    const std::vector<Vec2> anchors{{121.5f, 962.5f}, {224, 765}};
    const FloaterRequest tower{.wanted = {78, 919, 87, 85}, .anchor = anchors[0], .buttons = buttons};
    ClearList list;
    list.Reset({0, 0, 600, 1024});
    list.Add({.rect = {136, 962, 114, 40}, .radius = 20});
    list.Add({.rect = {16, 912, 133, 40}, .radius = 20});
    std::vector<FloaterPlace> places(1);
    PlaceFloaters(std::span(&tower, 1), {.gap = 5.5f, .reach = 107, .anchors = anchors}, ClearKind::Floater, list,
                  places);
    EXPECT_EQ(places[0].outcome, Outcome::Shown);
    EXPECT_NEAR(places[0].shift.x, 76.5f, kNear);
    EXPECT_NEAR(places[0].shift.y, -47.5f, kNear);
}

// A mine's plot at the left of a wide screen, its offer wanted over the units' panel. Stepped up past the panel's edge
// and the gap, the offer's bottom came to lie on that edge, and in the sums' rounding a little over it: the panel was
// met again, the step past it was nothing, and the search went on elsewhere to give up.
TEST(PlaceFloatersSearchTest, StepsClearOfAnEdgeHoweverItRounds) {
    const std::vector<Vec2> buttons{{65.85895f, 401.59894f}};
    const std::vector<Vec2> anchors{{65.85895f, 400.1767f}, {249.95615f, 274.02127f}, {283.98956f, 464.75488f}};
    const FloaterRequest mine{
        .wanted = {10.392281f, 343.9989f, 110.93335f, 108.8f}, .anchor = anchors[0], .buttons = buttons};
    ClearList list;
    list.Reset({0, 0, 1366, 768});
    list.Add({.rect = {19.91111f, 438.04443f, 170.66669f, 51.2f}, .radius = 25.6f});
    std::vector<FloaterPlace> places(1);
    PlaceFloaters(std::span(&mine, 1), {.gap = 7.111111f, .reach = 136.53333f, .anchors = anchors}, ClearKind::Floater,
                  list, places);
    EXPECT_EQ(places[0].outcome, Outcome::Shown);
    EXPECT_NEAR(places[0].shift.x, 0, kNear);
    EXPECT_NEAR(places[0].shift.y, 438.04443f - 7.111111f - 108.8f - 343.9989f, kNear);
}

// Three offers in a row along the bottom of a wide screen, the barracks' beside the stock. However they are ordered,
// the first to go takes the place nearest it, and leaves one of the others none; only with the barracks a little below
// its nearest place may the offer beside it stand too, and that one must move for it, though it came first.
TEST(PlaceFloatersSearchTest, OneInTheWayMovesWhereThatLeavesRoomForBoth) {
    const std::vector<Vec2> anchors{{625.873f, 1054.98f}, {273.9f, 957.602f},   {954.125f, 957.602f},
                                    {316.332f, 1133.28f}, {954.488f, 1133.28f}, {309.445f, 723.751f},
                                    {861.613f, 723.751f}, {568.332f, 582.563f}, {671.805f, 1277.19f}};
    const std::vector<Vec2> buttons{{707.873f, 1094.98f}, {543.873f, 1094.98f}, {355.9f, 997.602f},
                                    {191.9f, 997.602f},   {1036.12f, 997.602f}, {872.125f, 997.602f}};
    const std::vector<FloaterRequest> offers{
        {.wanted = {465.873f, 989.076f, 320, 151.9f},
         .anchor = anchors[0],
         .shift = {0, -60.5564f},
         .buttons = std::span(buttons).subspan(0, 2)},
        {.wanted = {113.9f, 918.602f, 320, 153}, .anchor = anchors[1], .buttons = std::span(buttons).subspan(2, 2)},
        {.wanted = {794.125f, 882.602f, 320, 189},
         .anchor = anchors[2],
         .shift = {91.0991f, 0},
         .buttons = std::span(buttons).subspan(4, 2)}};
    ClearList list;
    list.Reset({0, 0, 1920, 1080});
    for (const float y : {968.0f, 880.0f, 792.0f, 704.0f}) list.Add({.rect = {28, y, 204, 72}, .radius = 36});
    list.Add({.rect = {28, 616, 240, 72}, .radius = 36});
    std::vector<FloaterPlace> places(offers.size());
    PlaceFloaters(offers, {.gap = 10, .reach = 192, .anchors = anchors}, ClearKind::Floater, list, places);
    for (std::size_t i = 0; i < offers.size(); ++i) {
        EXPECT_EQ(places[i].outcome, Outcome::Shown) << "offer " << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(offers[i].wanted.Moved(places[i].shift).Overlaps(offers[j].wanted.Moved(places[j].shift)))
                << "offers " << j << " and " << i;
        }
    }
}

// The top right corner of a narrow screen, 540 by 960: two panels of the stock and the pause.
std::vector<Entry> NarrowScreensCorner() {
    return {{.rect = {232, 904, 102, 36}, .radius = 18},
            {.rect = {341, 904, 102, 36}, .radius = 18},
            {.rect = {467, 889, 58, 58}, .radius = 17.4f, .kind = ClearKind::Control}};
}

ClearList ListOf(const Rect& field, std::span<const Entry> entries) {
    ClearList list;
    list.Reset(field);
    for (const Entry& entry : entries) list.Add(entry);
    return list;
}

// An archery's two production buttons, wanted over the stock and the pause in the corner of a narrow screen. Stepped
// down off the stock and aside off the pause, they would stand nearer the castle; slid back toward the archery they
// meet the pause's rounding again. Only stepping down past the rounding from there, flush beside it, are they whole and
// the archery's.
TEST(PlaceFloatersSearchTest, SlidBackOntoARoundingItStepsOnPastIt) {
    const std::vector<Vec2> buttons{{469.553f, 909.468f}, {387.553f, 909.468f}};
    const std::vector<Vec2> anchors{
        {428.553f, 889.468f}, {264.194f, 873.325f}, {326.117f, 713.195f}, {456.555f, 822.225f}, {460.021f, 726.972f}};
    const FloaterRequest archery{.wanted = {348.553f, 851.968f, 160, 94.5f}, .anchor = anchors[0], .buttons = buttons};
    const std::vector<Entry> display = NarrowScreensCorner();
    ClearList list = ListOf({0, 0, 540, 960}, display);
    std::vector<FloaterPlace> places(1);
    PlaceFloaters(std::span(&archery, 1), {.gap = 5, .reach = 96, .anchors = anchors}, ClearKind::Floater, list,
                  places);
    ASSERT_EQ(places[0].outcome, Outcome::Shown);
    const Rect at = archery.wanted.Moved(places[0].shift);
    for (const Entry& entry : display) EXPECT_FALSE(entry.rect.RoundedOverlaps(at, entry.radius));
    for (const Vec2& button : buttons) {
        const float own = glm::distance(button + places[0].shift, anchors[0]);
        for (const Vec2& other : std::span(anchors).subspan(1))
            EXPECT_LT(own, glm::distance(button + places[0].shift, other));
    }
}

// A tower's repair in the top right corner of a narrow screen, wanted where the archery's two production buttons stand
// against the pause and the stock. Put first, the repair leaves the archery's buttons no room; among what lay there
// before either, it finds only the place where it is wanted. Only with the archery's buttons moved first, a few pixels
// up and flush beside the pause's rounding, is there room for the repair below them, on the tower's side.
TEST(PlaceFloatersSearchTest, OneInTheWayOfWhereItIsWantedMovesFirstToLeaveRoomBesideIt) {
    const std::vector<Vec2> anchors{
        {264.557f, 877.682f}, {128.814f, 898.964f}, {120.412f, 826.949f}, {326.28f, 718.753f},  {181.931f, 739.154f},
        {428.339f, 893.712f}, {456.226f, 826.949f}, {459.654f, 732.42f},  {784.969f, 844.318f}, {561.515f, 784.505f},
        {349.579f, 637.748f}, {29.9591f, 855.639f}, {420.924f, 963.787f}};
    const std::vector<Vec2> buttons{
        {326.28f, 738.753f}, {387.339f, 913.712f}, {469.339f, 913.712f}, {456.226f, 846.949f}, {349.579f, 638.748f}};
    const std::vector<FloaterRequest> offers{
        {.wanted = {287.28f, 703.803f, 78, 51.97f}, .anchor = anchors[3], .buttons = std::span(buttons).subspan(0, 1)},
        {.wanted = {348.339f, 856.212f, 160, 94.5f},
         .anchor = anchors[5],
         .shift = {-37.7198f, -57.4359f},
         .buttons = std::span(buttons).subspan(1, 2)},
        {.wanted = {417.226f, 807.449f, 78, 62.5f}, .anchor = anchors[6], .buttons = std::span(buttons).subspan(3, 1)},
        {.wanted = {325.579f, 598.248f, 60, 76.5f},
         .anchor = anchors[10],
         .buttons = std::span(buttons).subspan(4, 1)}};
    const std::vector<Entry> display = NarrowScreensCorner();
    ClearList list = ListOf({0, 0, 540, 960}, display);
    std::vector<FloaterPlace> places(offers.size());
    PlaceFloaters(offers, {.gap = 5, .reach = 96, .anchors = anchors}, ClearKind::Floater, list, places);
    for (std::size_t i = 0; i < offers.size(); ++i) {
        ASSERT_EQ(places[i].outcome, Outcome::Shown) << "offer " << i;
        const Rect at = offers[i].wanted.Moved(places[i].shift);
        for (const Entry& entry : display) EXPECT_FALSE(entry.rect.RoundedOverlaps(at, entry.radius)) << "offer " << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(at.Overlaps(offers[j].wanted.Moved(places[j].shift))) << "offers " << j << " and " << i;
        for (const Vec2& button : offers[i].buttons) {
            const float own = glm::distance(button + places[i].shift, offers[i].anchor);
            for (const Vec2& other : anchors) {
                if (other == offers[i].anchor) continue;
                EXPECT_LT(own, glm::distance(button + places[i].shift, other));
            }
        }
    }
}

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
    panel.object().Add<KeepClear>(ClearKind::Panel);
    Step();
    // Down by the 10 pixels that they share, and the gap.
    EXPECT_NEAR(floater.shift().y, -10 - kLaidOutGap, kNear);
    EXPECT_FALSE(button.uiRect().screenRect().Overlaps(panel.screenRect()));
    // Measured again where it has been moved to, it still wants its own place.
    floater.Changed();
    Step();
    EXPECT_NEAR(floater.shift().y, -10 - kLaidOutGap, kNear);

    // Under a finger it holds still, though the panel that it gave way to is gone, so that the tap lands on it.
    const Vec2 finger = button.uiRect().screenRect().center();
    Pointers::current().Push({0, PointerDevice::Touch, PointerPhase::Down, finger});
    panel.object().SetActive(false);
    Step(4);
    EXPECT_NEAR(floater.shift().y, -10 - kLaidOutGap, kNear);
    Pointers::current().Push({0, PointerDevice::Touch, PointerPhase::Up, finger});
    Step();
    EXPECT_NEAR(floater.shift().y, 0, kNear);
    panel.object().SetActive(true);

    // Beneath the display, it is neither seen nor touched.
    UiRect& display = AddRect(canvas, At(Vec2(0), {300, 300}));
    display.object().Add<KeepClear>(ClearKind::Display, true);
    Step();
    EXPECT_EQ(floater.outcome(), Outcome::UnderCover);
    EXPECT_TRUE(Ui::current().Raycast(button.uiRect().screenRect().center()).empty());
    display.object().SetActive(false);
    Step();
    EXPECT_EQ(floater.outcome(), Outcome::Shown);
    EXPECT_FALSE(Ui::current().Raycast(button.uiRect().screenRect().center()).empty());
}

// A button is drawn by a body laid over it, rounded at its corners, and an icon on it: what lies beyond the body's
// rounding is clear of the button, as far as what keeps off it can tell.
TEST_F(FloatingLayoutTest, AWidgetKeepsClearAsRoundAsTheBodyThatDrawsIt) {
    UiRect& widget = AddRect(canvas, At({0, 200}, {100, 60}));
    AddRect(widget.object(), At(Vec2(0), Vec2(40))).object().Add<Image>(ImageFields{._shape = {.radius = 20}});
    AddRect(widget.object(), Inset(0, 4, 0, 0)).object().Add<Image>(ImageFields{._shape = {.radius = 16}});
    widget.object().Add<KeepClear>(ClearKind::Control);
    Step();
    const std::span<const ClearList::Entry> entries = Ui::current().floating().list().entries();
    ASSERT_EQ(entries.size(), 1u);
    // A canvas unit is half a pixel.
    EXPECT_FLOAT_EQ(entries[0].radius, 8);
}

}  // namespace
}  // namespace engine
