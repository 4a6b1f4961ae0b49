/*
 * Appends one JSON line to a file for each rating and text it is given, and reports success or
 * failure only through the log.
 */
#include "engine/services/UnsentFeedback.h"

#include "engine/core/Log.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

std::string ToLine(int rate, std::string_view text) {
    nlohmann::ordered_json line;
    line["time"] = fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)));
    line["rate"] = rate;
    line["text"] = text;
    // The dump escapes line breaks in the text, so a record stays on one line, and replaces
    // invalid UTF-8, on which the default handler would throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace

void UnsentFeedback::Keep(int rate, std::string_view text) const {
    if (_folder.empty()) {
        Log::Warning("[Feedback] The game keeps no files, so the unsent feedback is dropped");
        return;
    }
    // A failure here needs no handling of its own, because opening the file then fails too and is
    // logged below.
    std::error_code ignored;
    std::filesystem::create_directories(_folder, ignored);
    const auto line = ToLine(rate, text);
    errno = 0;
    std::ofstream stream(file(), std::ios::app | std::ios::binary);
    stream << line;
    // Closing flushes the buffer, so a write that fails only now still shows in the stream's state
    // below.
    stream.close();
    if (!stream) {
        Log::Error("[Feedback] Cannot keep the unsent feedback in {} ({})", file().string(), std::strerror(errno));
        return;
    }
    Log::Info("[Feedback] Kept the unsent feedback in {}", file().string());
}

}  // namespace engine
