/*
 * Stacks a settings file on the chain of templates below it, nearest first, so a lookup stops at
 * the first layer that has the field. The constructor builds the stack and the other methods only
 * read it.
 */
#include "content/settings/SettingsFile.h"

#include <fmt/core.h>

#include <set>

namespace content {

SettingsFile::SettingsFile(const std::filesystem::path& file) : _layers{DataNode::Load(file)} {
    std::set<std::string> seen;
    while (const auto field = _layers.back().Find("template")) {
        const auto name = field->As<std::string>();
        const auto path = file.parent_path() / "templates" / (name + ".yaml");
        std::error_code ignored;
        field->Require(std::filesystem::exists(path, ignored), fmt::format("there is no template \"{}\"", name));
        // If a names b and b names a, the second a is refused here; otherwise the loop would never
        // end.
        field->Require(seen.insert(name).second, "the templates run in a circle");
        _layers.push_back(DataNode::Load(path));
    }
}

DataNode SettingsFile::operator[](std::string_view field) const {
    for (const DataNode& layer : _layers) {
        if (const auto found = layer.Find(field)) return *found;
    }
    // No layer has the field, so the file itself takes the blame, not a template.
    return _layers.front()[field];
}

void SettingsFile::Require(bool holds, std::string_view field, std::string_view problem) const {
    if (!holds) (*this)[field].Fail(problem);
}

void SettingsFile::RejectUnknownFields() const {
    for (const DataNode& layer : _layers) layer.RejectUnknownFields();
}

}  // namespace content
