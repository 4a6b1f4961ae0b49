/*
 * Plays one state at a time and cross-fades from the one before it. Advance takes a transition if
 * one applies, moves the clocks and collects passed markers; Apply later works out the pose from
 * the progress reached. One fading state is kept, so a transition taken in mid-fade drops the
 * older one.
 */
#include "engine/render/AnimationLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// `_layer` and `_model` must be set before `_current`, because Begin reads them.
AnimationLayer::AnimationLayer(const AnimationGraph::Layer& layer, const Model& model)
    : _layer(&layer), _model(&model), _current(Begin(layer.states.at(0).name)) {
    // The result is dropped: this makes a bad target throw now and not in the middle of play.
    for (const auto& transition : layer.transitions) Begin(transition.to);
}

void AnimationLayer::Advance(float seconds, const AnimationParameters& parameters,
                             std::vector<std::string_view>& passed) {
    const auto transition = std::ranges::find_if(_layer->transitions,
                                                 [&](const auto& candidate) { return Applies(candidate, parameters); });
    if (transition != _layer->transitions.end()) Take(*transition, parameters);

    // Read after Take, so that a new state's markers are measured from where it begins.
    const float earlierProgress = _current.progress;
    _current.Advance(seconds, parameters);
    for (const auto& marker : _current.state->markers) {
        if (_current.Passed(marker, earlierProgress)) passed.emplace_back(marker.name);
    }

    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    if (_fadeLeft > 0) _fading.Advance(seconds, parameters);
}

void AnimationLayer::Apply(Pose& pose) const {
    if (!_current.clip && _fadeLeft == 0) return;
    // Both states are laid over the same pose, so a state without a clip fades to or from the
    // layers beneath.
    const Pose current = _current.Over(pose);
    const Pose fading = _fadeLeft > 0 ? _fading.Over(pose) : Pose();
    for (std::size_t node = 0; node < pose.size(); ++node) {
        if (std::ranges::count(_layer->sparedNodes, _model->nodes[node].name) > 0) continue;
        // With 0.05 left of a 0.2 second fade, a quarter of the old state remains.
        pose[node] =
            _fadeLeft > 0 ? NodePose::Blend(current[node], fading[node], _fadeLeft / _fadeLength) : current[node];
    }
}

AnimationLayer::Playback AnimationLayer::Begin(std::string_view name) const {
    const auto state = std::ranges::find(_layer->states, name, &AnimationGraph::State::name);
    if (state == _layer->states.end()) throw std::runtime_error(fmt::format("There is no animation state '{}'", name));
    if (state->clip.empty()) return {.state = &*state};

    const AnimationClip* clip = _model->FindClip(state->clip);
    if (!clip) throw std::runtime_error(fmt::format("The model has no animation clip '{}'", state->clip));
    return {.state = &*state, .clip = clip};
}

bool AnimationLayer::Applies(const AnimationGraph::Transition& transition,
                             const AnimationParameters& parameters) const {
    if (transition.from.empty() ? transition.to == state() : transition.from != state()) return false;
    if (transition.after && _current.progress < *transition.after) return false;
    return std::ranges::all_of(transition.when, [&](const auto& condition) { return parameters.Satisfy(condition); });
}

void AnimationLayer::Take(const AnimationGraph::Transition& transition, const AnimationParameters& parameters) {
    _fading = _current;
    _fadeLength = _fadeLeft = transition.fade;
    _current = Begin(transition.to);
    _current.progress = _current.state->start + parameters.Get(_current.state->phaseParameter);
}

void AnimationLayer::Playback::Advance(float seconds, const AnimationParameters& parameters) {
    // No name must count as 1, since a parameter that was never set reads 0 and would stop the
    // clock.
    const float speed = state->speed * (state->speedParameter.empty() ? 1 : parameters.Get(state->speedParameter));
    // At speed 1.5, 0.1 seconds add 0.075 to a clip of 2 seconds. Without a clip, progress counts
    // seconds times speed.
    progress += seconds * speed / (clip && clip->duration > 0 ? clip->duration : 1);
}

Pose AnimationLayer::Playback::Over(Pose pose) const {
    if (clip) clip->Sample((state->loops ? glm::fract(progress) : progress) * clip->duration, pose);
    return pose;
}

bool AnimationLayer::Playback::Passed(const AnimationGraph::Marker& marker, float earlierProgress) const {
    if (!state->loops) return earlierProgress <= marker.at && marker.at < progress;
    // For a marker at 0.5, going from 1.4 to 1.6 takes the rounded-up difference from 1 to 2, so
    // it was passed. Landing exactly on a marker counts only with the next step forward, as for
    // clips that do not loop.
    return std::ceil(earlierProgress - marker.at) != std::ceil(progress - marker.at);
}

}  // namespace engine
