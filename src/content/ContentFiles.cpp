/*
 * Lists the .yaml files that lie directly in a folder, sorted by path; a folder that can't be
 * opened counts as empty and ends in the same error.
 */
#include "content/ContentFiles.h"

namespace content {

std::set<std::filesystem::path> DataFilesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".yaml") files.insert(entry.path());
    }
    if (files.empty()) throw ContentError(fmt::format("{}: expected .yaml files here", folder.string()));
    return files;
}

}  // namespace content
