/*
 * Runs a graph's layers over one model: Advance moves their clocks and raises the markers, and
 * pose() stacks the layers on the rest pose. The controller is registered with Graphics only while
 * it is active.
 */
#include "engine/render/AnimationController.h"

#include "engine/render/Graphics.h"
#include "engine/render/ModelRenderer.h"

namespace engine {

AnimationController::AnimationController(ModelRenderer& renderer, AnimationGraphRef graph)
    : _model(renderer.model()), _graph(std::move(graph)) {
    // Each layer points into the graph, which `_graph` keeps alive.
    for (const AnimationGraph::Layer& layer : _graph->layers) _layers.emplace_back(layer, *_model);
    renderer.setAnimation(this);
}

Pose AnimationController::pose() const {
    Pose pose = _model->restPose;
    for (const AnimationLayer& layer : _layers) layer.Apply(pose);
    return pose;
}

void AnimationController::Advance(float seconds) {
    std::vector<std::string_view> passed;
    for (AnimationLayer& layer : _layers) layer.Advance(seconds, _parameters, passed);
    // Cleared once all layers have seen them but before markers are raised, so a trigger set by a
    // marker's handler lasts until the next Advance.
    _parameters.ClearTriggers();
    for (const std::string_view marker : passed) markerPassed(marker);
}

void AnimationController::OnActivate() {
    Graphics::current().animations.Add(*this);
}

void AnimationController::OnDeactivate() {
    Graphics::current().animations.Remove(*this);
}

}  // namespace engine
