// Reads assets/settings/tutorial.yaml, and checks that the rest of the content lets every lesson be finished, whatever
// the player spends on the way.
#pragma once

#include "content/Catalog.h"

namespace content {

// The catalog must hold everything else already.
TutorialSettings ReadTutorial(const Catalog& catalog);

}  // namespace content
