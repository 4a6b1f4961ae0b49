// Turns a binary glTF file into a model, mirroring it from the format's right-handed axes into the engine's.
#pragma once

#include <filesystem>

#include "engine/render/Model.h"

namespace engine {

// Reads triangles with vertex colours, the materials' plain properties and node animations. Throws if the file is
// broken.
Model ReadGltf(const std::filesystem::path& file);

}  // namespace engine
