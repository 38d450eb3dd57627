/*
 * Builds one JSON event line in two strings whose storage is reused. Call Begin, then Add for each
 * argument in order, then End, which closes the argument array and assembles the whole line around
 * it. Until End runs, Args() lacks its closing bracket and Text() still holds the previous line.
 * The replacement flag gathers over the arguments and the event name until the next Begin.
 */
#include "engine/platform/AnalyticsLine.h"

#include <array>
#include <cmath>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at text[i], or 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed; this also keeps the reads
    // below in bounds.
    if (text.size() - i < length) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

// Appends `text` as a JSON string body; true when bad bytes were replaced.
bool AppendEscaped(std::string& out, std::string_view text) {
    bool replaced = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
                    break;
                }
                if (const std::size_t length = SequenceLength(text, i)) {
                    out.append(text.substr(i, length));
                    // The whole sequence was copied, so continue skips the single-byte step at the
                    // loop's end.
                    i += length;
                    continue;
                }
                // Only one byte is given up at a time: E2 82 followed by 'A' yields two
                // replacements, then the 'A'.
                out += kReplacement;
                replaced = true;
                break;
        }
        ++i;
    }
    return replaced;
}

}  // namespace

void AnalyticsLine::Begin() {
    _args.assign(1, '[');
    _replaced = false;
}

void AnalyticsLine::Separate() {
    // A size of 1 means only the opening bracket is there, so the first argument gets no comma.
    if (_args.size() > 1) _args += ',';
}

void AnalyticsLine::Add(int value) {
    Separate();
    fmt::format_to(std::back_inserter(_args), "{}", value);
}

void AnalyticsLine::Add(std::string_view text) {
    Separate();
    _args += '"';
    // The call stands left of || so that it runs even when the flag is already set; the other way
    // round, later text would be dropped.
    _replaced = AppendEscaped(_args, text) || _replaced;
    _args += '"';
}

void AnalyticsLine::End(std::string_view event, float time) {
    _args += ']';
    _line.assign("{\"args\":");
    _line += _args;
    _line += ",\"event\":\"";
    _replaced = AppendEscaped(_line, event) || _replaced;
    _line += "\",\"time\":";
    const double seconds = time;
    // JSON has no NaN or infinity, so null stands in for them.
    if (!std::isfinite(seconds)) {
        _line += "null";
    } else {
        // The shortest text that reads back as the same double, as the JSON library writes numbers.
        std::array<char, 64> digits{};
        char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), seconds);
        // to_chars writes no terminator, so the length comes from the returned end pointer.
        _line.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }
    _line += '}';
}

}  // namespace engine
