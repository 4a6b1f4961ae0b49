// A copy of the shipped content that may be damaged. Its data files are copies; models, icons and sounds are links.
#pragma once

#include <vector>

#include "support/ShippedContent.h"
#include "support/TemporaryFolder.h"

namespace support {

class ContentCopy : public TemporaryFolder {
public:
    ContentCopy();

    // The YAML files, relative to the copy and in order.
    const std::vector<std::filesystem::path>& dataFiles() const { return _dataFiles; }

    // Moves a top-level field to the end of its file with a new value, and returns the number of that line.
    int SetField(const std::filesystem::path& file, std::string_view field, std::string_view value) const;
    void Restore(const std::filesystem::path& file) const;

private:
    std::vector<std::filesystem::path> _dataFiles;
};

}  // namespace support
