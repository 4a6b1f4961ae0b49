// The fields of one settings file. With `template: NAME` it takes the fields that it leaves out from
// templates/NAME.yaml beside it, which may name a template in its turn.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "content/Prelude.h"
#include "engine/assets/DataNode.h"

namespace content {

class SettingsFile {
public:
    explicit SettingsFile(const std::filesystem::path& file);

    // Calls `read` with each definition of a field, the one that holds last, so that overridden ones are checked too.
    void ForEach(std::string_view field, auto read) const {
        for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
            if (const auto found = layer->Find(field)) read(*found);
        }
    }

    // A field that must be there.
    DataNode operator[](std::string_view field) const;

    // Blames a field for a rule that does not hold.
    void Require(bool holds, std::string_view field, std::string_view problem) const;
    void RejectUnknownFields() const;

private:
    std::vector<DataNode> _layers;  // the file, then its templates
};

}  // namespace content
