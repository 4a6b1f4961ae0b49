// Plays a model's clips as a graph and its parameters direct. A frame only moves the clocks on; the pose is worked out
// when the model is drawn.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/AnimationLayer.h"
#include "engine/scene/Component.h"

namespace engine {

class ModelRenderer;

class AnimationController : public Component {
public:
    // Poses the model of `renderer`. Throws if the graph names a clip that the model lacks.
    AnimationController(ModelRenderer& renderer, AnimationGraphRef graph);

    // Raised with a marker's name when a clip plays past it.
    Event<std::string_view> markerPassed;

    void SetFloat(std::string_view name, float value) { _parameters.Set(name, value); }
    void SetBool(std::string_view name, bool value) { _parameters.Set(name, value ? 1 : 0); }
    // A trigger stays set until the animation of this frame has seen it.
    void SetTrigger(std::string_view name) { _parameters.Set(name, 1, true); }
    float GetFloat(std::string_view name) const { return _parameters.Get(name); }

    const std::string& state(std::size_t layer = 0) const { return _layers.at(layer).state(); }
    Pose pose() const;

    void Advance(float seconds);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    ModelRef _model;
    AnimationGraphRef _graph;
    AnimationParameters _parameters;
    std::vector<AnimationLayer> _layers;
};

}  // namespace engine
