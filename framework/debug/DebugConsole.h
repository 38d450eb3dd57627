#pragma once
// The app's text console on the debug tools: commands from standard input (one a frame; see
// DebugCommands.h, plus `wait <seconds>` and `quit`), and the log console's new entries printed as
// it lists them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ptr.h"
#include "engine/core/System.h"

namespace HyperFramework {

class ErrorLog;

class DebugConsole final : public engine::System {
public:
    using Output = std::function<void(const std::string&)>;

    // `debug`: the debug package is enabled and commands are read from standard input. `console`: a
    // log console is kept for the whole run and what it lists is printed. Call once the types are
    // registered, before the first scene loads.
    static void Install(bool debug, bool console);
    static DebugConsole& Instance();

    void ReadStandardInput(bool read) { _readStdin = read; }
    void ShowConsole();
    // Text as if typed; lines run one a frame.
    void Feed(std::string_view text) { _pending += text; }
    void SetOutput(Output out) { _out = std::move(out); }
    bool waiting() const;

    void PreUpdate() override;
    void FrameEnd() override;

private:
    void Print(const std::string& line) const;
    void PollStandardInput();
    void RunLine(std::string_view line);

    std::string _pending;
    bool _readStdin = false;
    bool _stdinOpen = true;
    float _resumeAt = 0;
    engine::Ptr<ErrorLog> _console;
    std::uint64_t _printed = 0;
    Output _out;
};

}  // namespace HyperFramework
