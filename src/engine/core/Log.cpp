/*
 * Sends each line to the terminal if its level is high enough, then to the registered listeners
 * whatever its level. The listener list, the level and the terminal sink work without locks, so
 * logging belongs on one thread.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <vector>

namespace engine {
namespace {

std::vector<const LogListener::Callback*> listeners;
LogLevel printedLevel = LogLevel::Info;

void Print(LogLevel level, std::string_view text) {
    static spdlog::logger terminal = [] {
        spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%T %^%l%$ %v");
        return logger;
    }();
    // Indexed by the value of LogLevel, so both must keep the same order.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                     spdlog::level::critical};
    terminal.log(kLevels[static_cast<int>(level)], text);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level >= printedLevel) Print(level, text);
    // Goes by index because a callback may create another listener, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < listeners.size(); ++i) (*listeners[i])(level, text);
}

void Log::CurrentException() {
    try {
        // Rethrows to learn the type. Outside a catch block this would end the process.
        throw;
    } catch (const std::exception& exception) {
        Write(LogLevel::Exception, exception.what());
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

void Log::setPrintedLevel(LogLevel level) {
    printedLevel = level;
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
    listeners.push_back(&_callback);
}

LogListener::~LogListener() {
    std::erase(listeners, &_callback);
}

}  // namespace engine
