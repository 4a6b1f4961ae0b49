// The local record of analytics events, crash reports and activations: one JSON object to a line. A full file is
// rotated over the previous one, so the two together never outgrow twice the limit.
#pragma once

#include "engine/services/AnalyticsService.h"

#include <filesystem>

namespace engine {

class EventJournal {
public:
    static constexpr std::uintmax_t kDefaultSizeLimit = 512 * 1024;

    // Writes into `folder`, or nowhere when that is empty.
    explicit EventJournal(std::filesystem::path folder, std::uintmax_t sizeLimit = kDefaultSizeLimit)
        : _folder(std::move(folder)), _sizeLimit(sizeLimit) {}

    // A line that the disk refuses is dropped.
    void Append(std::string_view kind, const AnalyticsEvent& event) const;

private:
    std::filesystem::path _folder;
    std::uintmax_t _sizeLimit;
};

}  // namespace engine
