/*
 * Builds a folder laid out like the shipped assets, in which tests can rewrite the YAML files.
 * SetField edits a copied file, and Restore brings back the shipped text.
 */
#include "support/ContentCopy.h"

#include <fmt/core.h>

#include <algorithm>

namespace support {

namespace fs = std::filesystem;

ContentCopy::ContentCopy() {
    for (const auto& entry : fs::recursive_directory_iterator(ShippedAssets())) {
        const fs::path file = entry.path().lexically_relative(ShippedAssets());
        if (entry.is_directory()) {
            // The iterator gives a folder before what lies in it, so the files below find their
            // parent made.
            fs::create_directory(path() / file);
        } else if (file.extension() == ".yaml") {
            Restore(_dataFiles.emplace_back(file));
        } else {
            fs::create_symlink(entry.path(), path() / file);
        }
    }
    std::ranges::sort(_dataFiles);
}

int ContentCopy::SetField(const fs::path& file, std::string_view field, std::string_view value) const {
    std::string kept;
    std::istringstream lines(Read(file));
    bool inField = false;
    for (std::string line; std::getline(lines, line);) {
        // Indented lines belong to the field above them and go with it; any other line ends it.
        if (!line.starts_with(' ')) inField = line.starts_with(fmt::format("{}:", field));
        if (!inField) kept += line + '\n';
    }
    Write(file, fmt::format("{}{}: {}\n", kept, field, value));
    return static_cast<int>(std::ranges::count(kept, '\n')) + 1;
}

void ContentCopy::Restore(const fs::path& file) const {
    fs::copy_file(ShippedAssets() / file, path() / file, fs::copy_options::overwrite_existing);
}

}  // namespace support
