#pragma once
#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
    std::string condition;   // the text
    std::string stackTrace;  // where it came from: frame, phase and the behaviour being called
    LogType type = LogType::Log;
};

// The engine's log. Texts use fmt formatting, positional "{0}" included.
class Debug {
public:
    template <class... Args>
    static void Log(fmt::format_string<Args...> f, Args&&... args) {
        WriteFormatted(LogType::Log, fmt::string_view(f), fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
        WriteFormatted(LogType::Warning, fmt::string_view(f), fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> f, Args&&... args) {
        WriteFormatted(LogType::Error, fmt::string_view(f), fmt::make_format_args(args...));
    }
    static void LogException(const std::exception& e);
    static void LogException(std::string_view what, std::string_view detail = {});
    static void Assert(bool condition, std::string_view message = "Assertion failed");

    // The entry listeners get is kept between lines, so a line allocates nothing once its room is there.
    static void Write(LogType type, std::string_view text);

    // Every line, with its text, trace and type.
    static Event<const LogEntry&>& logMessageReceived();

    // Standard-error echo of the lines at or above a level (tests turn it down).
    static void SetEcho(bool echo);
    static bool Echo();

    // Context for the trace of the next lines: the phase and the object the engine is calling. Set
    // around every behaviour it calls, so it is two stores, inline.
    struct Context {
        std::string_view phase;
        const class Object* current;
    };
    static void SetContext(std::string_view phase, const class Object* current) {
        s_context.phase = phase;
        s_context.current = current;
    }
    static Context CurrentContext() { return s_context; }
    static void SetContext(Context context) { s_context = context; }

private:
    // Formats into a buffer kept between lines.
    static void WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args);

    static inline Context s_context{};
};

}  // namespace engine
