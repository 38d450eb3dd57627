#include "engine/core/Debug.h"

#include <cstdio>

#include "engine/core/HookCall.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct LogState {
    bool echo = true;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Error:
            return "error: ";
        case LogType::Assert:
            return "assert: ";
        case LogType::Warning:
            return "warning: ";
        case LogType::Exception:
            return "exception: ";
        case LogType::Log:
            break;
    }
    return "";
}
}  // namespace

Event<const LogEntry&>& Debug::logMessageReceived() {
    static Event<const LogEntry&> e;
    return e;
}

void Debug::SetEcho(bool echo) {
    State().echo = echo;
}
bool Debug::Echo() {
    return State().echo;
}

void Debug::Write(LogType type, std::string text) {
    LogState& s = State();
    LogEntry entry;
    entry.type = type;
    entry.stackTrace = fmt::format("frame {}", Time::frameCount());
    if (!s_context.phase.empty()) {
        entry.stackTrace += fmt::format(", {}", s_context.phase);
        if (s_context.current) entry.stackTrace += fmt::format(" of '{}'", s_context.current->name());
    }
    entry.condition = std::move(text);
    if (s.echo) {
        std::FILE* out = type == LogType::Log ? stdout : stderr;
        std::fprintf(out, "%s%s\n", Prefix(type), entry.condition.c_str());
        std::fflush(out);
    }
    logMessageReceived().Invoke(entry);
}

void Debug::LogException(const std::exception& e) {
    LogException(e.what());
}

void Debug::LogException(std::string_view what, std::string_view detail) {
    std::string text(what);
    if (!detail.empty()) text += fmt::format("\n{}", detail);
    Write(LogType::Exception, std::move(text));
}

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) Write(LogType::Assert, std::string(message));
}

namespace detail {
namespace {
// What the exception being handled says.
std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}
}  // namespace

void LogHookException(std::string_view phase, const Object& target) noexcept {
    try {
        Debug::LogException(
            fmt::format("{0} of '{1}' threw: {2}", phase, target.name(), CurrentExceptionText()));
    } catch (...) {
        // Out of memory while logging: the frame goes on all the same.
    }
}

void LogCallbackException(std::string_view callback) noexcept {
    try {
        Debug::LogException(fmt::format("{0} threw: {1}", callback, CurrentExceptionText()));
    } catch (...) {
    }
}
}  // namespace detail

}  // namespace engine
