// The art files that the game asks for by a name in its code. Most are read only when they are first needed, so this
// is how a missing one is reported at launch, and not in the middle of the campaign.
#pragma once

#include <string>
#include <vector>

namespace content {

struct Catalog;

// Relative to the folder of the assets. The catalog must hold its units and lands already.
std::vector<std::string> RequiredArt(const Catalog& catalog);

// Throws a ContentError that names the first of them that is not there. Reads none.
void CheckRequiredArt(const Catalog& catalog);

}  // namespace content
