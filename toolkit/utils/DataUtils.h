#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/ObjectGraph.h"

namespace Quarn::Utils {

// Object files and Base64 text under the persistent data directory, through the engine's object-graph
// serializer: reading only ever builds the value kinds the program registered, never a type a file names.
class DataUtils {
public:
    // <persistent data>/<fileName><fileExtention>; the extension comes with its dot.
    static std::string PathOf(std::string_view fileName, std::string_view fileExtention);

    // The empty value, silently, for a missing or empty file; the empty value and one error line for a
    // file that can not be read as a T.
    template <class T>
    static T LoadFromFile(std::string_view fileName, std::string_view fileExtention) {
        const std::string path = PathOf(fileName, fileExtention);
        if (!engine::File::Exists(path) || engine::File::Length(path) <= 0) return T{};
        const auto bytes = engine::File::ReadAllBytes(path);
        if (!bytes) {
            engine::Debug::LogError("LoadFromFile exeption: {0}", engine::File::lastError());
            return T{};
        }
        std::string error;
        if (auto value = engine::ObjectGraph::DeserializeAs<T>(*bytes, &error)) return std::move(*value);
        engine::Debug::LogError("LoadFromFile exeption: {0}", error);
        return T{};
    }

    // Replaces the file with the graph of `data`. False, with the reason in `error`, when it could not.
    template <class T>
    static bool SaveAsFile(const T& data, std::string_view fileName, std::string_view fileExtention,
                           std::string* error = nullptr) {
        std::vector<std::uint8_t> bytes;
        if (!engine::ObjectGraph::Serialize(std::any(data), bytes, error)) return false;
        if (engine::File::WriteAllBytes(PathOf(fileName, fileExtention), bytes)) return true;
        if (error) *error = engine::File::lastError();
        return false;
    }

    static bool DeleteFile(std::string_view fileName, std::string_view fileExtention);

    // The text as an object graph, in Base64: only the bytes written, nothing after them.
    static std::optional<std::string> JsonToBase64String(const std::string& json);
    // The text back from JsonToBase64String's output; empty for text that is not such a record.
    static std::optional<std::string> Base64ToString(std::string_view base64);

    static std::string ToBase64(std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);
};

}  // namespace Quarn::Utils
