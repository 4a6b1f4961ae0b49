// The states of an animation controller and the rules for moving between them. One graph serves every instance of a
// prefab.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AnimationGraph {
    struct Marker {
        // As a fraction of the clip.
        float at = 0;
        std::string name{};
    };

    struct State {
        std::string name{};
        // A state without a clip shows the layers beneath it, or the model at rest.
        std::string clip{};
        // A clip that does not loop holds its last frame.
        bool loops = false;
        float speed = 1;
        // A float parameter that multiplies the speed.
        std::string speedParameter{};
        // A float parameter that says how far into the clip to begin, so that a crowd does not move in step.
        std::string phaseParameter{};
        std::vector<Marker> markers{};
        // The fraction of the clip at which the state begins.
        float start = 0;
    };

    // `Set` suits bool and trigger parameters alike.
    enum class Test { Set, Unset, Above, Below };

    struct Condition {
        std::string parameter{};
        Test test = Test::Set;
        float threshold = 0;
    };

    struct Transition {
        // Empty: any state but `to`.
        std::string from{};
        std::string to{};
        std::vector<Condition> when{};
        // The fraction of the clip that must have played.
        std::optional<float> after{};
        // Seconds of cross-fade.
        float fade = 0.1f;
    };

    struct Layer {
        // The first one is where the layer starts.
        std::vector<State> states{};
        // The first that applies is taken, and one at most in a frame.
        std::vector<Transition> transitions{};
        // Nodes that this layer leaves to the layers beneath it.
        std::vector<std::string> sparedNodes{};
    };

    // Later layers override earlier ones.
    std::vector<Layer> layers{};

    // A graph that plays one clip over and over.
    static std::shared_ptr<const AnimationGraph> Looping(const std::string& clip) {
        const Layer layer{.states = {{.name = clip, .clip = clip, .loops = true}}};
        return std::make_shared<AnimationGraph>(AnimationGraph{{layer}});
    }
};

using AnimationGraphRef = std::shared_ptr<const AnimationGraph>;

}  // namespace engine
