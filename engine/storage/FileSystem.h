#pragma once
// Files under the persistent data directory. Every write replaces its file atomically (temporary file in
// the same folder, flushed to disk, renamed over the old one), so a crash leaves the old file or the new
// one and never a part of either.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Path {
public:
    // Joins two parts with one separator, as the platform's path join does.
    static std::string Combine(std::string_view first, std::string_view second);
};

class Directory {
public:
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectory(const std::filesystem::path& path);
};

class File {
public:
    static bool Exists(const std::filesystem::path& path);
    // Size in bytes; -1 when there is no such file.
    static std::int64_t Length(const std::filesystem::path& path);
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
    // Atomic replacement; creates missing parent folders. False (and the old file untouched) on failure.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // One write per line, so a crash can at most cut the last line of a log.
    static bool AppendLine(const std::filesystem::path& path, std::string_view line);
    // True when the file is gone afterwards (a missing file counts).
    static bool Delete(const std::filesystem::path& path);
    // Moves a file that could not be read aside as "<name>.corrupt", replacing an older one, so the
    // player's data survives for inspection while a fresh default takes its place.
    static bool KeepCorrupt(const std::filesystem::path& path);
    // Text of the last failed operation on this thread (for log lines).
    static const std::string& lastError();
};

}  // namespace engine
