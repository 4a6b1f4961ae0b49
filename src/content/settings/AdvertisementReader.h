// Reads the advertisement manager's values from assets/settings/advertisements.yaml.
#pragma once

#include <filesystem>

#include "content/Prelude.h"
#include "game/managers/AdvertisementManager.h"

namespace content {

AdvertisementManagerFields ReadAdvertisements(const std::filesystem::path& assets);

}  // namespace content
