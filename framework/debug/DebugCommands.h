#pragma once
// Text commands over the debug panel package and the custom options panel, so a person or a script
// can use both without a screen (the app's `--debug` console reads them from standard input):
//
//   help                                 the commands
//   list                                 the package's entries, then the option groups and widgets
//   invoke <category> / <name>           runs a package entry; else presses the option button of
//                                        that caption (a row's button, a picker's apply button)
//   set <category> / <name> = <value>    writes a package entry; else sets the option of that
//                                        label: a picker takes the typed number, a slider a value in
//                                        its span, a toggle true or false
//   back                                 the options panel's back button
//   console                              what the log console lists
//   clear                                the log console's "Clear Log"
//
// Options can be used only while their panel shows: open it with `invoke Default / CUSTOM OPTIONS`.
#include <string>
#include <string_view>
#include <vector>

namespace HyperFramework::CustomOptions {

class DebugCommands {
public:
    // Runs one line; returns the lines to print.
    static std::vector<std::string> Run(std::string_view line);
    static std::vector<std::string> List();
};

}  // namespace HyperFramework::CustomOptions
