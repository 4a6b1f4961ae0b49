// One layer of an animation graph as it plays on one model: its current state, and the state that is fading out.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/AnimationParameters.h"
#include "engine/render/Model.h"

namespace engine {

class AnimationLayer {
public:
    // Both must outlive the layer. Throws if the layer names a clip or a state that does not exist.
    AnimationLayer(const AnimationGraph::Layer& layer, const Model& model);

    const std::string& state() const { return _current.state->name; }

    // Appends the names of the markers that were passed to `passed`.
    void Advance(float seconds, const AnimationParameters& parameters, std::vector<std::string_view>& passed);
    void Apply(Pose& pose) const;

private:
    struct Playback {
        const AnimationGraph::State* state = nullptr;
        const AnimationClip* clip = nullptr;
        // In clip lengths; a loop counts on past 1.
        float progress = 0;

        void Advance(float seconds, const AnimationParameters& parameters);
        Pose Over(Pose pose) const;
        bool Passed(const AnimationGraph::Marker& marker, float earlierProgress) const;
    };

    Playback Begin(std::string_view state) const;
    bool Applies(const AnimationGraph::Transition& transition, const AnimationParameters& parameters) const;
    void Take(const AnimationGraph::Transition& transition, const AnimationParameters& parameters);

    const AnimationGraph::Layer* _layer;
    const Model* _model;
    Playback _current;
    Playback _fading;
    float _fadeLength = 0;
    float _fadeLeft = 0;
};

}  // namespace engine
