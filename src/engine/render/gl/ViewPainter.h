// Draws a view: its shadow map first, then its lit surfaces.
#pragma once

#include <map>
#include <optional>

#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/TextureCache.h"

namespace engine::gl {

class ViewPainter {
public:
    // A window has its first row at the bottom, a texture at the top.
    enum class FirstRow { Bottom, Top };

    ViewPainter(TextureCache& textures, int shadowResolution)
        : _textures(textures), _shadowResolution(shadowResolution) {}

    void Paint(const View& view, const Surface& surface, FirstRow firstRow);
    void EndFrame() { _meshes.DropUnowned(); }

private:
    void DrawSurfaces(const View& view, const Mat4& projection);
    const Program& ProgramFor(const Material& material);
    void SetScene(const Program& program, const View& view, const Mat4& projection) const;
    void SetMaterial(const Program& program, const Material& material);

    TextureCache& _textures;
    int _shadowResolution;
    MeshCache _meshes;
    InstanceBatches _surfaces;
    // Both are made when first needed: the start of the menu needs neither.
    std::optional<ShadowMap> _shadows;
    std::map<std::pair<Shading, bool>, Program> _programs;
};

}  // namespace engine::gl
