// What the readers of the content share: finding its files, and following the names by which they refer to one another.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/Prelude.h"
#include "engine/assets/DataNode.h"

namespace content {

// The YAML files of a folder, in order. Throws a ContentError when there is none.
std::set<std::filesystem::path> DataFilesIn(const std::filesystem::path& folder);

// The entry of a table that a field names. `kind` says in the error what the table holds.
const auto& EntryNamedBy(const DataNode& field, const auto& table, std::string_view kind) {
    const auto name = field.As<std::string>();
    const auto entry = table.find(name);
    if (entry == table.end()) field.Fail(fmt::format("there is no {} \"{}\"", kind, name));
    return entry->second;
}

}  // namespace content
