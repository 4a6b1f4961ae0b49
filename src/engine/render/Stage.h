// A model renderer that shows in a texture instead of in the scene: a moving model inside the interface. The model
// stands at the origin of a world of its own, turned by its object's local rotation, against a clear background.
#pragma once

#include "engine/render/ModelRenderer.h"
#include "engine/render/Viewpoint.h"

namespace engine {

class Stage : public ModelRenderer {
public:
    Stage(ModelRef model, const Viewpoint& viewpoint, int width, int height);

    const TextureRef& texture() const { return _texture; }

    void AddTo(View&) const override {}

private:
    TextureRef _texture;
};

}  // namespace engine
