// The tutorial's hand and message keep their places while what they are laid out among stays the same; each change
// to that must move them just where they would be laid out afresh.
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

    Hand AddHand() {
        UiRect& target = canvas.AddChild("Target").Add<UiRect>(At(Vec2(0, -300), Vec2(160, 60)));
        SceneObject& hand = canvas.AddChild("Hand").Add<UiRect>(At(Vec2(0), Vec2(0))).object();
        UiRect& bob = hand.AddChild("Bob").Add<UiRect>(At(Vec2(0), Vec2(0)));
        UiRect& picture = bob.object().AddChild("Picture").Add<UiRect>(At(Vec2(0), Vec2(104)).PivotedAt(Anchor::Top));
        auto& controller = hand.Add<TutorialHandController>(
            TutorialHandControllerFields{._handRoot = bob, ._amplitude = 30, ._duration = 0.45f});
        auto& reach = hand.Add<HandReach>(HandReachFields{._hand = controller, ._picture = picture, ._bob = 30});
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
