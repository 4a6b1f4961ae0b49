// The tutorial's hand and message keep their places while what they are laid out among stays the same; each change
// to that must move them just where they would be laid out afresh. The hand keeps off its lesson only what its picture
// draws.
#include "content/screens/HandReach.h"
#include "content/screens/MessagePlace.h"
#include "engine/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "game/controllers/tutorial/TutorialHandController.h"

namespace content {
namespace {

using Entry = ClearList::Entry;

// The screen is 540 by 960.
constexpr Rect kField{0, 0, 540, 960};

struct Change {
    const char* name;
    std::vector<Entry> entries;
    // Where the hand's target moves, in canvas units from the middle.
    Vec2 target{0, -300};
};

class TutorialPlacesTest : public engine::EngineTest, public testing::WithParamInterface<Change> {
protected:
    static ClearList ListOf(const Rect& field, const std::vector<Entry>& entries) {
        ClearList list;
        list.Reset(field);
        for (const Entry& entry : entries) list.Add(entry);
        return list;
    }

    struct Hand {
        UiRect* target;
        TutorialHandController* controller;
        HandReach* reach;
        UiRect* picture;
    };

    Hand AddHand(std::vector<Rect> outline = {}, Vec2 lesson = {160, 60}) {
        UiRect& target = canvas.AddChild("Target").Add<UiRect>(At(Vec2(0, -300), lesson));
        SceneObject& hand = canvas.AddChild("Hand").Add<UiRect>(At(Vec2(0), Vec2(0))).object();
        UiRect& bob = hand.AddChild("Bob").Add<UiRect>(At(Vec2(0), Vec2(0)));
        UiRect& picture = bob.object().AddChild("Picture").Add<UiRect>(At(Vec2(0), Vec2(104)).PivotedAt(Anchor::Top));
        auto& controller = hand.Add<TutorialHandController>(
            TutorialHandControllerFields{._handRoot = bob, ._amplitude = 30, ._duration = 0.45f});
        auto& reach = hand.Add<HandReach>(
            HandReachFields{._hand = controller, ._picture = picture, ._bob = 30, ._outline = std::move(outline)});
        controller.SetTarget(target.object());
        return {&target, &controller, &reach, &picture};
    }

    static void Lay(const Hand& hand, const std::vector<Entry>& entries, Vec2 target) {
        hand.target->setAnchoredPosition(target);
        hand.controller->SetTarget(hand.target->object());
        hand.reach->Arrange(ListOf(kField, entries));
    }

    SceneObject& canvas = Scene::current().Create("Canvas").Add<Canvas>().object();
};

TEST_P(TutorialPlacesTest, TheHandFollowsEachChangeAroundItsLessonAsIfLaidOutAfresh) {
    const Change& change = GetParam();
    const Hand kept = AddHand(), fresh = AddHand();
    Lay(kept, {}, Vec2(0, -300));
    Lay(kept, {}, Vec2(0, -300));
    const Vec2 before = kept.picture->anchoredPosition();
    const Rect covered = kept.picture->screenRect();

    // Whatever the change lays over, it lays over where the picture was.
    std::vector<Entry> entries = change.entries;
    for (Entry& entry : entries) entry.rect = covered;
    Lay(kept, entries, change.target);
    Lay(fresh, entries, change.target);
    EXPECT_NE(kept.picture->anchoredPosition(), before);
    EXPECT_EQ(kept.picture->anchoredPosition(), fresh.picture->anchoredPosition());

    // And back again.
    Lay(kept, {}, Vec2(0, -300));
    EXPECT_EQ(kept.picture->anchoredPosition(), before);
}

INSTANTIATE_TEST_SUITE_P(Changes, TutorialPlacesTest,
                         testing::Values(Change{"TheHeroWalksBeneathIt", {{.kind = ClearKind::Subject}}},
                                         Change{"AnotherLessonSettlesThere", {{.kind = ClearKind::Lesson}}},
                                         Change{"TheLessonMoves", {}, Vec2(120, -200)}),
                         [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// Of a picture 32 pixels square: a finger four pixels wide over its top quarter, with a faint pixel beside it that does
// not count, nothing beneath, and a palm with a ragged edge over its lower half. Each band is the least rectangle about
// what it draws.
TEST(HandOutlineTest, HoldsWhatThePictureDrawsAndLeavesOutWhatIsClear) {
    Bitmap picture(32, 32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 14; x < 18; ++x) picture.At(x, y) = {0, 0, 0, 255};
    }
    picture.At(6, 2) = {0, 0, 0, 100};
    for (int y = 16; y < 32; ++y) {
        for (int x = 4 + y % 3; x < 28; ++x) picture.At(x, y) = {0, 0, 0, 200};
    }
    const std::vector<Rect> outline = OutlineOf(*Texture::FromBitmap(picture));
    const auto holds = [&](Vec2 pixel) {
        return std::ranges::any_of(outline, [&](const Rect& band) { return band.Contains((pixel + 0.5f) / 32.0f); });
    };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            EXPECT_TRUE(picture.At(x, y).a < 128 || holds(Vec2(x, y))) << x << " " << y;
        }
    }
    for (const Vec2& clear : {Vec2(6, 2), Vec2(2, 1), Vec2(16, 12), Vec2(2, 16)}) EXPECT_FALSE(holds(clear)) << clear.x;
    for (const Rect& band : outline) {
        // The finger's bands are as wide as the finger, the palm's reach to its right edge.
        const bool finger = band.y < 0.25f;
        EXPECT_EQ(band.max().x, finger ? 18 / 32.0f : 28 / 32.0f);
        EXPECT_TRUE(!finger || band.x == 14 / 32.0f) << band.x;
    }
}

// A hand turned aside toward a lesson as wide as the screen, whose picture draws a finger at its top middle above a
// palm, brings its fingertip to the lesson's edge about as near as one that points straight at it. Were the picture's
// clear top corners to keep off the lesson too, it would stop far short.
TEST_F(TutorialPlacesTest, AHandTurnedAsideTouchesTheLessonWithItsFinger) {
    const auto tipShortBy = [&](std::vector<Rect> outline, Vec2 target) {
        const Hand hand = AddHand(std::move(outline), {1000, 40});
        Lay(hand, {}, target);
        const SceneObject& picture = hand.picture->object();
        // At the near end of the bob, which has not begun.
        const Vec2 tip = Vec2(picture.position()) + glm::normalize(Vec2(picture.up())) * (30 * picture.scale().y);
        const Rect lesson = hand.target->screenRect();
        return glm::length(glm::max(glm::max(lesson.min() - tip, tip - lesson.max()), Vec2(0))) / picture.scale().y;
    };
    const std::vector<Rect> hand{{0.38f, 0, 0.24f, 0.35f}, {0.15f, 0.35f, 0.8f, 0.65f}};
    const float straight = tipShortBy(hand, Vec2(0, -300)), turned = tipShortBy(hand, Vec2(-200, -300));
    EXPECT_LT(turned, straight * 1.5f);
    EXPECT_GT(tipShortBy({}, Vec2(-200, -300)), turned * 1.5f);
}

class MessagePlacesTest : public engine::EngineTest {
protected:
    // The panel's middle, raised as the message is.
    float Middle() const { return panel.screenRect().center().y; }

    void Lay(const std::vector<Entry>& entries, const std::vector<Rect>& pending = {}) {
        ClearList list;
        list.Reset(kField);
        for (const Entry& entry : entries) list.Add(entry);
        for (const Rect& offer : pending) list.AddPending(offer, false);
        place.Arrange(list);
    }

    SceneObject& canvas = Scene::current().Create("Canvas").Add<Canvas>().object();
    SceneObject& message = canvas.AddChild("Message").Add<UiRect>(kWholeParent).object();
    UiRect& panel = message.AddChild("Panel").Add<UiRect>(At(Anchor::Bottom, {0, 195}, {836, 200}));
    MessagePlace& place = message.Add<MessagePlace>(MessagePlaceFields{._panel = panel, ._rest = {0, 195}});
};

// At the bottom first, it goes up past a panel of the display there, to the top when the hero or an offer would lie
// beneath it, and back down past the display's panel at the top.
TEST_F(MessagePlacesTest, TheMessageFollowsEachChangeOfWhatItRestsAmong) {
    Lay({});
    Lay({});
    const float low = Middle();
    const Rect resting = panel.screenRect();

    const Entry bottomPanel{.rect = {0, 0, 540, resting.max().y - 40}};
    Lay({bottomPanel});
    EXPECT_GT(Middle(), low);
    EXPECT_LT(Middle(), kField.center().y);
    Lay({});
    EXPECT_EQ(Middle(), low);

    Lay({}, {resting});
    const float high = Middle();
    EXPECT_GT(high, kField.center().y);
    Lay({});
    EXPECT_EQ(Middle(), high) << "No worse where it is, it stays.";

    const Entry topPanel{.rect = {0, 900, 540, 60}};
    Lay({topPanel});
    EXPECT_LT(Middle(), high);
    Lay({topPanel, {.rect = {0, 880, 540, 80}, .kind = ClearKind::Subject}});
    EXPECT_EQ(Middle(), low);
}

}  // namespace
}  // namespace content
