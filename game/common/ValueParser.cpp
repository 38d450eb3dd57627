/*
 * Shortens amounts for display and reads such texts back. Parse divides by thousands and takes the
 * suffix from names; UnParse strips a suffix, reads the rest and multiplies. Rounding loses detail
 * on the way: 12345 becomes "12K", which reads back as "12000".
 */
#include "game/common/ValueParser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Debug.h"

namespace {

std::string PlainText(float value) {
    return fmt::format("{}", value);
}

// Whole-number text rounding halves away from zero, like the custom format "#".
std::string WholeText(double value) {
    return fmt::format("{:.0f}", std::round(value));
}

std::string_view Trim(std::string_view s) {
    // isspace is undefined for negative char values, hence the cast.
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

bool ReadNumber(std::string_view text, float& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    // from_chars accepts neither leading spaces nor a plus sign, so both are removed first. It
    // also stops quietly at the first foreign character; the comparison with the end makes "12x"
    // fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string ValueParser::Parse(float digit, bool shorts) {
    // Negative amounts lie under either limit, so -50000 stays plain.
    if (!std::isfinite(digit) || digit < (shorts ? 1000.0f : 10000.0f)) return PlainText(digit);
    // The base is chosen once from the undivided value: below ten million a further division needs
    // a much larger rest, so 1.5 million reads "1500K".
    const double base = digit < 1e7f ? 100.0 : 10.0;
    double v = digit;
    std::size_t i = 0;
    // For 1500000 the base is 100: it passes 1100 and becomes 1500, which is below 11000, giving
    // "1500K". For 20000000 the base is 10: it passes 1010, then 20000 passes 1100, giving "20M".
    while (i + 1 < names.size() && v >= std::pow(base, static_cast<double>(i + 1)) + 1000.0) {
        v /= 1000.0;
        ++i;
    }
    return WholeText(v) + std::string(names[i]);
}

std::string ValueParser::UnParse(std::string_view val) {
    std::string_view number = Trim(val);
    float scale = 1;
    if (!number.empty()) {
        switch (number.back()) {
            case 'K':
                scale = 1e3f;
                break;
            case 'M':
                scale = 1e6f;
                break;
            case 'B':
                scale = 1e9f;
                break;
            case 'T':
                scale = 1e12f;
                break;
            default:
                break;
        }
        // "2.5 K" reads as well, because ReadNumber trims the rest again.
        if (scale != 1) number.remove_suffix(1);
    }
    float value = 0;
    if (!ReadNumber(number, value)) {
        engine::Debug::LogWarning("ValueParser: \"{0}\" is not a number", val);
        return {};
    }
    return PlainText(value * scale);
}
