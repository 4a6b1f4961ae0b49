// The log, and the guard that keeps an exception from ending more than the call that it left.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

// `Exception` is an error that nobody caught before the engine did; the crash reporter listens for these.
enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Logs the exception being handled.
void CurrentException();

// Lines below this level reach the listeners but not the terminal.
void setPrintedLevel(LogLevel level);

}  // namespace Log

// Hears every line that is logged while it exists.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback _callback;
};

// Runs `call`; an exception that leaves it is logged, and the caller goes on.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace engine
