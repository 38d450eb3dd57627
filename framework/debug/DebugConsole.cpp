/*
 * Runs console commands taken from one text buffer and echoes the log console's entries as text.
 * PreUpdate first moves whatever standard input holds into the buffer, then runs at most one line
 * of it. Between frames the state is the buffer, the time until which lines are held back, and the
 * number of log entries already handled. FrameEnd compares that number with the log console's
 * running total to find what is new. Everything written goes through Print, to the output callback
 * if one is set and to stdout otherwise.
 */
#include "framework/debug/DebugConsole.h"

#include <poll.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Objects.h"
#include "engine/core/Systems.h"
#include "engine/platform/DebugPanel.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "framework/ResourcePaths.h"
#include "framework/debug/DebugCommands.h"
#include "framework/debug/DebugTypes.h"
#include "framework/debug/ErrorLog.h"

namespace HyperFramework {

void DebugConsole::Install(bool debug, bool console) {
    if (!debug && !console) return;
    RegisterDebugTypes();  // idempotent; the panel and the console templates need them
    DebugConsole& self = Instance();
    if (debug) {
        engine::DebugPanel::Instance().SetEnabled(true);
        self.ReadStandardInput(true);
        self.Print("debug console: one command a line, 'help' lists them");
    }
    if (console) self.ShowConsole();
}

DebugConsole& DebugConsole::Instance() {
    return engine::GetSystem<DebugConsole>();
}

void DebugConsole::ShowConsole() {
    // After a failed load or copy _console is still null, so a later call tries again; once it is
    // set, further calls do nothing.
    if (_console) return;
    auto prototype = engine::Resources::Load<engine::GameObject>(ResourcePaths::kLogConsole);
    if (!prototype) return;  // Resources already said why
    auto go = engine::Instantiate(prototype);
    if (!go) return;
    engine::DontDestroyOnLoad(go);
    _console = go->GetComponent<ErrorLog>();
}

bool DebugConsole::waiting() const {
    // Unscaled time lets a wait run out even while game time is slowed or paused. The initial 0
    // means no wait is pending.
    return engine::Time::unscaledTime() < _resumeAt;
}

void DebugConsole::Print(const std::string& line) const {
    if (_out) {
        _out(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed per line because stdout is block-buffered when it goes to a pipe or file, and a
    // reader there would otherwise see the lines late.
    std::fflush(stdout);
}

void DebugConsole::PollStandardInput() {
    if (!_readStdin || !_stdinOpen) return;
    char buffer[4096];
    for (;;) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        // The zero timeout makes poll return at once, so a frame does not block on input. POLLHUP
        // counts as readable so that a closed pipe reaches read, whose 0 result marks the end.
        if (poll(&fd, 1, 0) <= 0 || (fd.revents & (POLLIN | POLLHUP)) == 0) return;
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        // A read error ends input for good, just as end of file does.
        if (n <= 0) {
            _stdinOpen = false;  // end of input: the game runs on
            return;
        }
        _pending.append(buffer, static_cast<std::size_t>(n));
        // A short read means the input is drained for now; a full buffer may have more behind it.
        // With 5000 bytes ready, for example, the loop reads 4096, then 904, and returns.
        if (static_cast<std::size_t>(n) < sizeof buffer) return;
    }
}

void DebugConsole::PreUpdate() {
    PollStandardInput();
    // Checked after polling, so input typed during a wait is still collected and runs once the
    // wait is over.
    if (waiting()) return;
    const std::size_t end = _pending.find('\n');
    if (end == std::string::npos) {
        // The last line of a closed input has no line break.
        if (!_stdinOpen && !_pending.empty()) {
            const std::string last = std::move(_pending);
            // A moved-from string has no specified content, so it is cleared explicitly; otherwise
            // the last line could run again next frame.
            _pending.clear();
            RunLine(last);
        }
        return;
    }
    const std::string line = _pending.substr(0, end);
    // The line leaves the buffer before it runs: "a\nb\n" has become "b\n" by the time "a"
    // executes, and text fed meanwhile lands behind it.
    _pending.erase(0, end + 1);
    RunLine(line);
}

void DebugConsole::RunLine(std::string_view line) {
    // Matches by prefix and comes first, so any line beginning with "wait" ends here and not in
    // DebugCommands. "quit" has to match exactly.
    if (line.starts_with("wait")) {
        std::string_view arg = line.substr(4);
        while (!arg.empty() && arg.front() == ' ')
            arg.remove_prefix(1);
        float seconds = 0;
        // from_chars does not skip blanks, hence the trimming above, and it stops at the first
        // character that is not part of the number: "wait 1.5s" waits 1.5 seconds. A bare "wait"
        // yields an error and prints the usage.
        const auto [p, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), seconds);
        if (ec != std::errc() || seconds < 0) {
            Print("usage: wait <seconds>");
            return;
        }
        _resumeAt = engine::Time::unscaledTime() + seconds;
        return;
    }
    if (line == "quit") {
        Print("quitting");
        engine::Application::Quit();
        return;
    }
    for (const std::string& out : CustomOptions::DebugCommands::Run(line))
        Print(out);
}

void DebugConsole::FrameEnd() {
    if (!_console) return;
    const std::uint64_t total = _console->totalAdded();
    if (total == _printed) return;
    const auto& messages = _console->messages();
    // Entries may have been dropped or cleared since the last frame, so the list can hold fewer
    // than were added. With 100 handled, 620 added and 500 listed, the difference is 520 but only
    // the 500 still present are printed.
    const std::uint64_t fresh = std::min<std::uint64_t>(total - _printed, messages.size());
    _printed = total;
    for (std::size_t i = messages.size() - static_cast<std::size_t>(fresh); i < messages.size(); ++i)
        Print("console: " + ErrorLog::Describe(*messages[i]));
}

}  // namespace HyperFramework
