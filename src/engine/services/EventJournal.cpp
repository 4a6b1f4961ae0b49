#include "engine/services/EventJournal.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {
namespace {

std::string ToLine(std::string_view kind, const AnalyticsEvent& event) {
    nlohmann::ordered_json line;
    line["time"] = fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)));
    line["kind"] = kind;
    line["name"] = event.name;
    for (const auto& parameter : event.parameters)
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace

void EventJournal::Append(std::string_view kind, const AnalyticsEvent& event) const {
    if (_folder.empty()) return;
    const auto file = _folder / "events.jsonl";
    const auto line = ToLine(kind, event);

    std::error_code failure;
    std::filesystem::create_directories(_folder, failure);
    if (const auto size = std::filesystem::file_size(file, failure); !failure && size + line.size() > _sizeLimit) {
        std::filesystem::rename(file, _folder / "events.previous.jsonl", failure);
        if (failure) return;
    }
    std::ofstream(file, std::ios::app) << line;
}

}  // namespace engine
