#pragma once
// One parser for every editor data file (scenes, templates, assets, project settings).
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace engine {

// Parses `text` into `out`. Never throws: a syntax error, a number out of a double's range or any
// other fault leaves `out` untouched, returns false and puts "line L, column C: what" in `error`.
bool ParseJsonText(std::string_view text, nlohmann::json& out, std::string& error);

}  // namespace engine
