#include "engine/core/Debug.h"

#include <cstdio>
#include <iterator>

#include "engine/core/HookCall.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct LogState {
    bool echo = true;
    // Kept between lines for their room. A line logged while one is being formatted or handed out
    // (a listener that logs) takes its own, so the outer one is never written over.
    std::string line;
    LogEntry entry;
    bool formatting = false;
    bool writing = false;
};
// Clears a flag however the scope is left (a listener may throw).
class FlagScope {
public:
    explicit FlagScope(bool& flag) : _flag(flag) { _flag = true; }
    ~FlagScope() { _flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& _flag;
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

namespace {
void Fill(LogEntry& entry, LogType type, std::string_view text, const Debug::Context& context) {
    entry.type = type;
    entry.stackTrace.clear();
    auto out = std::back_inserter(entry.stackTrace);
    fmt::format_to(out, "frame {}", Time::frameCount());
    if (!context.phase.empty()) {
        fmt::format_to(out, ", {}", context.phase);
        if (context.current) fmt::format_to(out, " of '{}'", context.current->name());
    }
    entry.condition.assign(text.data(), text.size());
}

void Emit(const LogEntry& entry, bool echo) {
    if (echo) {
        std::FILE* out = entry.type == LogType::Log ? stdout : stderr;
        std::fprintf(out, "%s%s\n", Prefix(entry.type), entry.condition.c_str());
        std::fflush(out);
    }
    Debug::logMessageReceived().Invoke(entry);
}
}  // namespace

void Debug::Write(LogType type, std::string_view text) {
    LogState& s = State();
    if (s.writing) {
        LogEntry own;
        Fill(own, type, text, s_context);
        Emit(own, s.echo);
        return;
    }
    const FlagScope scope(s.writing);
    Fill(s.entry, type, text, s_context);
    Emit(s.entry, s.echo);
}

void Debug::WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args) {
    LogState& s = State();
    if (s.formatting) {
        Write(type, fmt::vformat(format, args));
        return;
    }
    {
        const FlagScope scope(s.formatting);
        s.line.clear();
        fmt::vformat_to(std::back_inserter(s.line), format, args);
    }
    // Write copies the text before any listener runs, so a listener's own line may reuse the buffer.
    Write(type, s.line);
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
