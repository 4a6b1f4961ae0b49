// Small white meshes for particles and diagnostics, each about one metre across and centred on its origin. The flat
// ones face -z.
#pragma once

#include "engine/render/Mesh.h"

namespace engine::shapes {

MeshRef Cube();
// A rough ball.
MeshRef Puff();
// A thin rhombus with two sides.
MeshRef Leaf();

// A disc that fades toward its rim.
MeshRef Glow();
// A hoop that fades toward its middle.
MeshRef Ring();
// A star with four points.
MeshRef Sparkle();
// A sliver along y.
MeshRef Streak();
MeshRef Cross();

}  // namespace engine::shapes
