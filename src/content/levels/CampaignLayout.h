// The lands, the maps and the levels played on them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/levels/LevelLayout.h"

namespace content {

struct Catalog;

struct CampaignLayout {
    std::map<std::string, Land, std::less<>> lands;
    std::map<std::string, Map, std::less<>> maps;
    // By id.
    std::vector<LevelLayout> levels;

    // Reads and checks assets/lands, assets/maps and assets/levels. The catalog must hold its units already.
    void Load(const Catalog& catalog);
    // Once the catalog holds the starting stock: every level can pay for what it offers.
    void CheckPrices(const Catalog& catalog) const;
};

}  // namespace content
