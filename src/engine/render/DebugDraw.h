// Diagnostic lines in the world. They show in development builds only; elsewhere a call does nothing.
#pragma once

#include <vector>

#include "engine/core/Build.h"
#include "engine/core/Facility.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class View;

class DebugDraw : public Facility<DebugDraw> {
public:
    static constexpr bool kEnabled = kDevelopmentBuild;

    DebugDraw();

    // A line shows for `seconds`, and in any case in the frame that drew it.
    static void Line(Vec3 from, Vec3 to, Color color, float seconds = 0);
    static void WireSphere(Vec3 center, float radius, Color color);

    void DropExpired(float seconds);
    void AddTo(View& view) const;

private:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
        float secondsLeft;
    };

    std::vector<Segment> _segments;
    MeshRef _rod;
    Material _material{.shading = Shading::Unlit, .castsShadow = false};
};

}  // namespace engine
