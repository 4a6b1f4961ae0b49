/*
 * Checks the life of scene objects: the order of callbacks, scene changes, poses passed down from
 * ancestors, and loading by address. A Witness component writes each callback to a trace shared
 * with the fixture, and TakeTrace returns and empties it, so that an expectation covers only what
 * happened since the last one. Much of the work waits for a frame, which is why Step stands
 * between a request and its check.
 */
#include "engine/EngineTest.h"
#include "engine/assets/Assets.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Records its callbacks under its object's name. Frames are not recorded, as they would swamp the
// trace; they run everyFrame if it is set. The trace is shared, so it lives on while a component
// still holds it, even after the fixture's own member is gone.
class Witness : public Component {
public:
    explicit Witness(std::shared_ptr<Trace> trace) : _trace(std::move(trace)) {}

    std::function<void()> everyFrame;

private:
    void Note(const char* what) { _trace->push_back(object().name() + " " + what); }
    void OnWake() override { Note("wake"); }
    void OnActivate() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        if (everyFrame) everyFrame();
    }
    void OnDeactivate() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }

    std::shared_ptr<Trace> _trace;
};

class SceneTest : public EngineTest {
protected:
    Trace TakeTrace() { return std::exchange(*_trace, {}); }

    std::shared_ptr<Trace> _trace = std::make_shared<Trace>();
    Scene& _scene = Scene::current();
};

TEST_F(SceneTest, ComponentsLiveThroughTheirCallbacksParentsFirst) {
    SceneObject& parent = _scene.Create("parent", false);
    const Handle<Witness> child = parent.AddChild("child").Add<Witness>(_trace);
    parent.AddChild("asleep", false).Add<Witness>(_trace);
    // Added last on purpose: the parent must still wake before its child.
    parent.Add<Witness>(_trace);

    parent.SetActive(true);
    // A second activation must change nothing, so "wake" and "on" appear once. The inactive child
    // leaves no trace at all, not even when it is destroyed.
    parent.SetActive(true);
    Step(2);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("parent wake", "parent on", "child wake", "child on", "parent first", "child first"));

    parent.Destroy();
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("parent off", "child off", "parent destroy", "child destroy"));
    // New objects may take over the freed places, and the old handle must not mistake one of them
    // for its child.
    for (int i = 0; i < 10; ++i) _scene.Create("takes a freed slot");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->object(), std::logic_error);
}

TEST_F(SceneTest, AnOldSceneIsGoneBeforeTheNextWakesSaveWhatIsKept) {
    _scene.Register(0, "old", [&](SceneObject& root) {
        root.Add<Witness>(_trace);
        root.AddChild("kept").KeepAcrossScenes();
    });
    _scene.Register(1, "new", [&](SceneObject& root) { root.Add<Witness>(_trace); });
    _scene.Load(0);
    // One frame is not enough: as the check below shows, the frame that loads a scene ends before
    // "first" is called.
    Step(2);
    _scene.Create("loose");
    TakeTrace();

    _scene.Load(1);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("old off", "old destroy", "new wake", "new on"));
    // The kept object was a child of the old root and outlives it, while "loose" goes although it
    // belonged to no builder.
    EXPECT_TRUE(_scene.Find("kept"));
    EXPECT_FALSE(_scene.Find("loose"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCall) {
    int frames = 0;
    // This object comes first, so its exception would keep "b" from running if it ended the whole
    // frame.
    _scene.Create("a").Add<Witness>(_trace).everyFrame = [] { throw std::runtime_error("broken"); };
    _scene.Create("b").Add<Witness>(_trace).everyFrame = [&] { ++frames; };
    Step(2);
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken", "broken"));
}

TEST_F(SceneTest, ChildrenFollowTheirAncestorsAndCanKeepTheirPlace) {
    SceneObject& top = _scene.Create("top");
    SceneObject& leaf = top.AddChild("middle").AddChild("leaf");
    leaf.setLocalPosition({0, 0, 1});
    EXPECT_EQ(leaf.position(), Vec3(0, 0, 1));

    top.setRotation(Yaw(90));
    top.setLocalScale(Vec3(2));
    // The quarter turn takes (0, 0, 1) to (1, 0, 0), and the parent's scale doubles it.
    EXPECT_LT(SqrDistance(leaf.position(), {2, 0, 0}), 1e-9f);

    leaf.SetParent(nullptr, KeepPose::World);
    // Set free, the leaf keeps the turn and the scale as well as its place: one step forward
    // covers 2 units, from x = 2 to 4.
    EXPECT_LT(SqrDistance(leaf.TransformPoint(kForward), {4, 0, 0}), 1e-9f);
}

// A pose once read is kept while nothing moves, and follows whichever ancestor moves next, read in any order.
TEST_F(SceneTest, APoseOnceReadFollowsEachLaterMoveOfAnAncestor) {
    SceneObject& top = _scene.Create("top");
    SceneObject& middle = top.AddChild("middle");
    SceneObject& leaf = middle.AddChild("leaf");
    leaf.setLocalPosition({0, 0, 1});
    EXPECT_EQ(leaf.position(), Vec3(0, 0, 1));

    _scene.Create("other").setLocalPosition({5, 0, 0});
    EXPECT_EQ(leaf.position(), Vec3(0, 0, 1));
    top.setLocalPosition({1, 0, 0});
    // The middle is read before the leaf, so bringing its pose up to date must not hide the move
    // from the leaf.
    EXPECT_EQ(middle.position(), Vec3(1, 0, 0));
    EXPECT_EQ(leaf.position(), Vec3(1, 0, 1));
    middle.setLocalPosition({0, 1, 0});
    EXPECT_EQ(leaf.position(), Vec3(1, 1, 1));
}

TEST_F(SceneTest, LoadsFinishInOrderNextFrameAndAlwaysReportTheirRelease) {
    Assets& assets = Assets::current();
    for (const char* address : {"units/a", "units/b"}) {
        assets.Register(address, [&](SceneObject& root) { root.Add<Witness>(_trace); });
    }
    const LoadHandle b = assets.Instantiate({"units/b"}, {1, 2, 3});
    const LoadHandle calledOff = assets.Instantiate({"units/b"}, {});
    const LoadHandle a = assets.Instantiate({"units/a"}, {});
    const LoadHandle unknown = assets.Instantiate({"units/c"}, {});
    int releases = 0;
    for (const LoadHandle& load : {b, calledOff, a, unknown}) load.OnReleased([&] { ++releases; });

    calledOff.Release();
    EXPECT_EQ(b.status(), LoadStatus::Running);
    Step();
    // The order is that of the requests, not of the addresses, and the load called off before the
    // frame never wakes.
    EXPECT_THAT(TakeTrace(), ElementsAre("b wake", "b on", "a wake", "a on", "b first", "a first"));
    EXPECT_EQ(b.result()->position(), Vec3(1, 2, 3));
    EXPECT_EQ(unknown.status(), LoadStatus::Failed);

    for (const LoadHandle& load : {b, calledOff, a, unknown}) load.Release();
    // Each load reports once: the one released twice is not counted again, and the failed one is
    // not left out.
    EXPECT_EQ(releases, 4);
    Step();
    EXPECT_EQ(_scene.objectCount(), 0);
}

}  // namespace
}  // namespace engine
