// The content in the source tree, which tests and tools play with.
#pragma once

#include <filesystem>
#include <memory>

#include "content/Catalog.h"

namespace support {

std::filesystem::path ShippedAssets();

// Loaded once for the whole process.
std::shared_ptr<const content::Catalog> ShippedCatalog();

// Loaded anew, for a test that changes a value before it starts the game.
std::shared_ptr<content::Catalog> EditableCatalog();

}  // namespace support
