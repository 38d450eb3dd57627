#include "engine/scene/JsonText.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace engine {

namespace {

using json = nlohmann::json;

// Accepts every value and keeps the first error with its byte offset: the DOM parser that failed
// reports no position for a number out of range, this pass does.
class FirstError final : public nlohmann::json_sax<json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastToken,
                     const nlohmann::detail::exception& e) override {
        // `position` counts the bad token in; its first character is where the fault starts.
        start = position >= lastToken.size() ? position - lastToken.size() : 0;
        message = e.what();
        return false;
    }

    std::size_t start = 0;
    std::string message;
};

// nlohmann's texts start with "[json.exception.<kind>.<id>] ", and parse errors repeat the position.
std::string Readable(std::string message) {
    if (const std::size_t end = message.find("] ");
        message.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
        message.erase(0, end + 2);
    if (message.rfind("parse error at line ", 0) == 0)
        if (const std::size_t colon = message.find(": "); colon != std::string::npos)
            message.erase(0, colon + 2);
    return message;
}

// Line and column (from 1) of the character at `index`.
std::string Where(std::string_view text, std::size_t index) {
    const std::size_t at = std::min(index, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

}  // namespace

bool ParseJsonText(std::string_view text, json& out, std::string& error) {
    try {
        json parsed = json::parse(text.begin(), text.end(), nullptr, false);
        if (!parsed.is_discarded()) {
            out = std::move(parsed);
            return true;
        }
        FirstError first;
        json::sax_parse(text.begin(), text.end(), &first);
        error = first.message.empty()
                    ? std::string("malformed JSON")
                    : fmt::format("{}: {}", Where(text, first.start), Readable(first.message));
    } catch (const std::exception& e) {
        error = fmt::format("unreadable JSON: {}", Readable(e.what()));
    }
    return false;
}

}  // namespace engine
