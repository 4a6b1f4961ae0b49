// Shows a model at its object, in the pose of the object's animation controller if it has one.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Model.h"

namespace engine {

class AnimationController;

class ModelRenderer : public Drawable {
public:
    explicit ModelRenderer(ModelRef model) : _model(std::move(model)) {}

    const ModelRef& model() const { return _model; }

    int materialCount() const { return static_cast<int>(materials().size()); }
    const Material& material(int slot) const { return materials().at(static_cast<std::size_t>(slot)); }
    // These change this renderer only, not others of the same model.
    void SetTexture(int slot, TextureRef texture) { OwnMaterial(slot).texture = std::move(texture); }
    void SetTextureOffset(int slot, Vec2 offset) { OwnMaterial(slot).textureOffset = offset; }

    void setTint(Color tint) { _tint = tint; }
    // Wherever something hides the model, its shape shows filled with one colour and ringed with the other. Both are
    // drawn once over what hides it, so their alpha is how much of that they cover.
    void ShowWhenHidden(Color fill, Color outline);
    void setAnimation(Handle<AnimationController> animation) { _animation = animation; }

    void AddTo(View& view) const override;
    void AddTo(View& view, const Mat4& transform) const;

private:
    const std::vector<Material>& materials() const { return _materials.empty() ? _model->materials : _materials; }
    Material& OwnMaterial(int slot);

    ModelRef _model;
    // Empty until one is changed, so that renderers of one model are drawn together.
    std::vector<Material> _materials;
    // The fill and the outline, for a model that may be hidden.
    std::optional<std::array<Material, 2>> _silhouette;
    Color _tint = kWhite;
    Handle<AnimationController> _animation;
};

}  // namespace engine
