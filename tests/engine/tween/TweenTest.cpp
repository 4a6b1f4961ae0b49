/*
 * Runs tweens on a scene object by stepping the engine's time, then compares position, scale and
 * direction with values worked out by hand. Covered are sequences, loops, real time against a
 * stopped clock, early completion, overlapping punches and following a path.
 */
#include "engine/EngineTest.h"
#include "engine/core/Clock.h"
#include "engine/tween/ArcPath.h"
#include "engine/tween/PathFollower.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    SceneObject& _object = Scene::current().Create("target");
};

TEST_F(TweenTest, ASequencePlaysItsMembersFromWhereTheEarlierOnesLeftOff) {
    int callbacks = 0;
    const Tween sequence = Tween::Sequence()
                               .Append(TweenMove(_object, {4, 0, 0}, 1))
                               .Append(TweenJump(_object, {8, 0, 0}, 3, 1))
                               .AppendCallback([&] { ++callbacks; });
    // An inactive object must be moved all the same.
    _object.SetActive(false);
    Run(1.5f);
    // The move ended at x = 4 after one second. Half a second into the jump to 8, x is midway at 6
    // and y at the peak of 3.
    EXPECT_EQ(_object.position(), Vec3(6, 3, 0));
    EXPECT_EQ(callbacks, 0);
    Run(1);
    EXPECT_EQ(_object.position(), Vec3(8, 0, 0));
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(sequence.active());
}

TEST_F(TweenTest, LoopsRepeatAndOnlyRealTimeRunsWhileTheClockStands) {
    Clock::current().setTimeScale(0);
    TweenScale(_object, Vec3(5), 1);
    TweenMove(_object, {4, 0, 0}, 1).SetEase(Ease::Linear).LoopForever(LoopKind::Yoyo).InRealTime();
    Tween::Sequence()
        .Append(TweenLocalTurn(_object, kUp, 360, 1).SetEase(Ease::Linear))
        .LoopForever(LoopKind::Restart)
        .InRealTime();
    // The yoyo runs 0 to 4, back to 0, to 4 again, then a quarter of the way back: x = 3. The turn
    // has made three rounds and a quarter, so forward points right. The scale follows the stopped
    // clock and stays at 1.
    Run(3.25f);
    EXPECT_EQ(_object.localScale(), Vec3(1));
    EXPECT_EQ(_object.position(), Vec3(3, 0, 0));
    EXPECT_LT(SqrDistance(_object.forward(), kRight), 1e-6f);
}

TEST_F(TweenTest, CompletingAllRunsCallbacksEndsLoopsAndSkipsWhatIsGone) {
    SceneObject& doomed = Scene::current().Create("doomed");
    int callbacks = 0;
    // Adding 100 rather than 1 makes it plain in the count if the destroyed object's callback ran.
    Tween::Sequence().Append(TweenMove(doomed, kUp, 9)).AppendCallback([&] { callbacks += 100; });
    Tween::Sequence().Append(TweenMove(_object, kUp, 9)).AppendCallback([&] { ++callbacks; });
    TweenScale(_object, Vec3(2), 1).LoopForever(LoopKind::Yoyo);
    doomed.Destroy();
    Step();

    Tweens::current().CompleteAll();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(_object.position(), kUp);
    EXPECT_EQ(Tweens::current().runningCount(), 0);
}

TEST_F(TweenTest, OverlappingPunchesEndAtTheRestingScale) {
    TweenPunchScale(_object, Vec3(0.5f), 1, 6, 1);
    Step(2);
    EXPECT_GT(_object.localScale().x, 1.2f);
    // Starts while the first punch still has the scale above 1.2. Taking that for the resting
    // scale would leave the object too large.
    TweenPunchScale(_object, Vec3(0.5f), 1, 1, 1);
    Run(2);
    EXPECT_NEAR(_object.localScale().x, 1, 1e-5f);
}

TEST_F(TweenTest, AFollowerPassesThroughTheKnotsFacingAlongThePath) {
    ArcPath& path = Scene::current().Create("path").Add<ArcPath>();
    for (const Vec3& knot : {Vec3(0, 0, 0), Vec3(5, 4, 0), Vec3(10, 0, 0)}) path.AddKnot(knot);
    PathFollower& follower = _object.Add<PathFollower>();
    follower.setPath(path);

    follower.setNormalizedTime(0.5f);
    EXPECT_EQ(_object.position(), Vec3(5, 4, 0));
    follower.setNormalizedTime(1);
    EXPECT_EQ(_object.position(), Vec3(10, 0, 0));
    // The path descends from its middle knot to the last, so forward points downward at the end.
    EXPECT_LT(_object.forward().y, -0.5f);
}

}  // namespace
}  // namespace engine
