/*
 * Plays a two-layer animation graph on a two-node model and reads the resulting pose back as plain
 * numbers. The clips keep to separate ranges, 10 to 11, 20 to 21 and 30 to 31, so a node's x tells
 * which clip moves it and how far that clip has played. Parameters and triggers set on the
 * controller take effect as Run lets time pass.
 */
#include "engine/EngineTest.h"
#include "engine/core/Clock.h"
#include "engine/render/AnimationController.h"
#include "engine/render/ModelRenderer.h"

namespace engine {
namespace {

using enum AnimationGraph::Test;

// Two nodes. Each clip lasts a second and slides both along x, from `start` to `start` + 1.
ModelRef Puppet() {
    auto model = std::make_shared<Model>();
    model->nodes = {{"arm"}, {"leg"}};
    model->restPose.resize(2);
    for (const auto& [name, start] : {std::pair("idle", 10.0f), {"walk", 20.0f}, {"strike", 30.0f}}) {
        AnimationClip& clip = model->clips.emplace_back(AnimationClip{.name = name, .duration = 1});
        for (const std::size_t node : {0, 1}) {
            clip.tracks.push_back({.node = node, .times = {0, 1}, .values = {Vec4(start), Vec4(start + 1)}});
        }
    }
    return model;
}

AnimationGraphRef WalkAndStrike() {
    const AnimationGraph::Layer body{
        .states =
            {{.name = "idle", .clip = "idle", .loops = true},
             {.name = "walk", .clip = "walk", .loops = true, .speedParameter = "Speed", .markers = {{0.5f, "step"}}}},
        .transitions = {{.from = "idle", .to = "walk", .when = {{"Speed", Above, 0.1f}}, .fade = 0.5f}}};
    // The state "free" has no clip, and while it is current the arm follows the body layer. The
    // leg is spared, so it follows the body layer even during a strike.
    const AnimationGraph::Layer arms{.states = {{.name = "free"}, {.name = "strike", .clip = "strike"}},
                                     .transitions = {{.to = "strike", .when = {{"Strike"}}, .fade = 0},
                                                     {.from = "strike", .to = "free", .after = 1, .fade = 0}},
                                     .sparedNodes = {"leg"}};
    return std::make_shared<AnimationGraph>(AnimationGraph{{body, arms}});
}

class AnimationTest : public EngineTest {
protected:
    float arm() const { return _animation.pose()[0].position.x; }
    float leg() const { return _animation.pose()[1].position.x; }

    // The order of these members matters: the renderer needs the object, and the controller needs
    // both.
    SceneObject& _object = Scene::current().Create("Puppet");
    ModelRenderer& _renderer = _object.Add<ModelRenderer>(Puppet());
    AnimationController& _animation = _object.Add<AnimationController>(_renderer, WalkAndStrike());
};

TEST_F(AnimationTest, CrossFadesWhileBothClipsPlayOn) {
    _animation.SetFloat("Speed", 2);
    Run(0.25f);
    // Halfway through the fade of 0.5 both clips weigh the same. Idle has played 0.25 s, and walk,
    // at speed 2, has reached 0.5.
    EXPECT_FLOAT_EQ(arm(), (10.25f + 20.5f) / 2);
    Run(0.375f);
    // After 0.625 s the fade is over, and walk has played 1.25 s, which loops round to 0.25.
    EXPECT_FLOAT_EQ(arm(), 20.25f);
}

TEST_F(AnimationTest, TriggerPlaysAnUpperLayerOnceAndSparesTheLegs) {
    _animation.SetTrigger("Strike");
    Run(0.5f);
    EXPECT_FLOAT_EQ(arm(), 30.5f);
    EXPECT_FLOAT_EQ(leg(), 10.5f);
    Run(0.75f);
    // The strike ended after 1 s without a fade. The idle clip played on beneath it for 1.25 s in
    // all, so the arm rejoins it at 0.25, not at its start.
    EXPECT_EQ(_animation.state(1), "free");
    EXPECT_FLOAT_EQ(arm(), 10.25f);
}

TEST_F(AnimationTest, MarkerIsRaisedOnceInEveryLoopAndNotWhilePaused) {
    int steps = 0;
    _animation.markerPassed.Add([&](std::string_view name) { steps += name == "step"; });
    _animation.SetFloat("Speed", 1);
    Run(3);
    // The marker at 0.5 is passed at 0.5, 1.5 and 2.5 s. The first passing falls within the fade
    // from idle and counts as well.
    EXPECT_EQ(steps, 3);

    Clock::current().setTimeScale(0);
    Run(3);
    EXPECT_EQ(steps, 3);
}

TEST_F(AnimationTest, GraphWithAMissingClipIsRefused) {
    EXPECT_THAT([&] { _object.Add<AnimationController>(_renderer, AnimationGraph::Looping("dance")); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("dance")));
}

}  // namespace
}  // namespace engine
