// Keeps the feedback that could not be mailed, so that what a player wrote outlives a failed send: one JSON object to
// a line, with the rating and the time. Lines are only ever added.
#pragma once

#include "engine/core/Facility.h"

#include <filesystem>
#include <string_view>

namespace engine {

class UnsentFeedback : public Facility<UnsentFeedback> {
public:
    // Writes into `folder`, or nowhere when that is empty.
    explicit UnsentFeedback(std::filesystem::path folder) : _folder(std::move(folder)) {}

    // Logs where the feedback was kept, or, as an error, why it could not be.
    void Keep(int rate, std::string_view text) const;

    std::filesystem::path file() const { return _folder.empty() ? _folder : _folder / "unsent-feedback.jsonl"; }

private:
    std::filesystem::path _folder;
};

}  // namespace engine
