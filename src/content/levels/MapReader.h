// Reads the files of assets/lands/ and assets/maps/. A stroke is written `{at: [x, z], radius: r}` for a disc, and
// `{along: [[x, z], ...], radius: r}` for a line.
#pragma once

#include "content/art/ArtLibrary.h"
#include "content/levels/CampaignLayout.h"
#include "engine/assets/DataNode.h"

namespace content {

Land ReadLand(const DataNode& file, std::string name, const ArtLibrary& art);
// The campaign must hold its lands already.
Map ReadMap(const DataNode& file, std::string name, const CampaignLayout& campaign);

// The entry of a table that a field names. `kind` says in the error what the table holds.
template <class Table>
const auto& EntryNamedBy(const DataNode& field, const Table& table, const std::string& kind) {
    const auto name = field.As<std::string>();
    const auto entry = table.find(name);
    if (entry == table.end()) field.Fail("there is no " + kind + " \"" + name + "\"");
    return entry->second;
}

}  // namespace content
