// The scene's depth as the sun sees it. The map reaches a little beyond what is in sight, so that the scenery's part of
// it can be kept until the camera has moved some way.
#pragma once

#include <optional>

#include "engine/render/Scenery.h"
#include "engine/render/gl/DepthSheet.h"
#include "engine/render/gl/InstanceBatches.h"

namespace engine::gl {

class ShadowMap {
public:
    // `resolution` is the number of texels across what is in sight.
    explicit ShadowMap(int resolution);

    void Draw(const View& view, MeshCache& meshes);

    GLuint texture() const { return _sheet.texture(); }
    // World space to the map's texture coordinates and depth.
    Mat4 lookup() const;
    // In metres.
    float texelSize() const { return TexelSize(_projection); }

private:
    struct Kept {
        Mat4 projection;
        Vec3 sunDirection;
    };

    bool KeptSuits(const View& view) const;
    void KeepScenery(const View& view, MeshCache& meshes);
    void DrawCasters(const std::vector<View::Item>& casters, MeshCache& meshes);
    float TexelSize(const Mat4& projection) const;

    int _resolution;
    int _margin;
    int _side;
    DepthSheet _sheet;
    Program _program;
    InstanceBatches _batches;
    Mat4 _projection{1};

    // The scenery that was drawn last, and its shadows, once it has been drawn twice running.
    std::vector<SceneryRef> _sceneries;
    std::optional<DepthSheet> _keptSheet;
    std::optional<Kept> _kept;
};

}  // namespace engine::gl
