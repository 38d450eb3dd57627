/*
 * Converts bytes to padded Base64 text and back, and strings to Base64 records through the
 * engine's object-graph serializer. JsonToBase64String serializes and then encodes, and
 * Base64ToString undoes both steps in reverse order. A failure at either stage comes back as an
 * empty optional. PathOf supplies the path that DeleteFile removes.
 */
#include "toolkit/utils/DataUtils.h"

#include "engine/core/Application.h"

namespace Quarn::Utils {

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet. Any other character gives -1, '=' included, so padding has to be
// handled before the call.
int DecodeChar(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string DataUtils::PathOf(std::string_view fileName, std::string_view fileExtention) {
    return engine::Application::persistentDataPath().string() + "/" + std::string(fileName) +
           std::string(fileExtention);
}

bool DataUtils::DeleteFile(std::string_view fileName, std::string_view fileExtention) {
    return engine::File::Delete(PathOf(fileName, fileExtention));
}

std::optional<std::string> DataUtils::JsonToBase64String(const std::string& json) {
    std::vector<std::uint8_t> bytes;
    if (!engine::ObjectGraph::Serialize(std::any(json), bytes)) return std::nullopt;
    return ToBase64(bytes);
}

std::optional<std::string> DataUtils::Base64ToString(std::string_view base64) {
    const auto bytes = FromBase64(base64);
    if (!bytes) return std::nullopt;
    auto text = engine::ObjectGraph::DeserializeAs<std::string>(*bytes);
    if (!text) return std::nullopt;
    return std::move(*text);
}

std::string DataUtils::ToBase64(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Each started group of three bytes takes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t b0 = bytes[i];
        const std::uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
        const std::uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
        // Missing bytes count as zero here and show up as '=' below. The single byte 0xFF makes n
        // = 0xFF0000, whose first two sextets, 63 and 48, give "/w", so the result is "/w==".
        const std::uint32_t n = (b0 << 16) | (b1 << 8) | b2;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back(i + 2 < bytes.size() ? kAlphabet[n & 63] : '=');
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> DataUtils::FromBase64(std::string_view text) {
    // Text without its padding is refused, while empty text passes and yields an empty vector.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            // Padding only at the very end, and only in the last two places.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            // Only another '=' may follow a '=', so "AB=C" fails on its 'C'.
            if (pad > 0) return std::nullopt;
            v[k] = DecodeChar(c);
            if (v[k] < 0) return std::nullopt;
        }
        const std::uint32_t n = (static_cast<std::uint32_t>(v[0]) << 18) |
                                (static_cast<std::uint32_t>(v[1]) << 12) |
                                (static_cast<std::uint32_t>(v[2]) << 6) | static_cast<std::uint32_t>(v[3]);
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        // Each '=' takes one byte off the group: "/w==" stores only 0xFF.
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

}  // namespace Quarn::Utils
