#pragma once
// Files under the persistent data directory. Every write replaces its file atomically (temporary file in
// the same folder, flushed to disk, renamed over the old one), so a crash leaves the old file or the new
// one and never a part of either.
//
// The player's folder is not trusted: a file is only ever opened when it is a regular file, never through
// a symbolic link, never blocking on a pipe planted at its name, and never read whole past a size limit.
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
    // Reads refuse bigger files: no player file comes near it, and a huge one would take the memory.
    static constexpr std::int64_t kMaxReadBytes = 16 * 1024 * 1024;
    // How many unreadable copies of one file are kept aside at most.
    static constexpr int kMaxCorruptCopies = 1000;

    // A regular file is at this name (a symbolic link is not followed, so it is no file).
    static bool Exists(const std::filesystem::path& path);
    // Anything is at this name: a file, a folder, a link, a pipe.
    static bool Occupied(const std::filesystem::path& path);
    // Size in bytes; -1 when no regular file is at this name.
    static std::int64_t Length(const std::filesystem::path& path);
    // Nothing for anything but a regular file of at most kMaxReadBytes (the reason in lastError()).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
    // Atomic replacement through "<name>.tmp", created exclusively; creates missing parent folders.
    // False (and the old file untouched) on failure, also when anything already takes the temporary name.
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    // The names one atomic write uses, worked out once for a file that is written again and again.
    struct Target {
        explicit Target(std::filesystem::path file);
        std::filesystem::path path, folder, temporary;
    };
    static bool WriteAllText(const Target& target, std::string_view text);
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // One write per line, so a crash can at most cut the last line of a log. Only to a regular file.
    static bool AppendLine(const std::filesystem::path& path, std::string_view line);
    // True when the file is gone afterwards (a missing file counts).
    static bool Delete(const std::filesystem::path& path);
    // Moves whatever could not be read aside as "<name>.corrupt", or "<name>.corrupt.2", ".3", ... when
    // earlier copies are there, so every copy of the player's data survives while a fresh default takes
    // its place. The name it now has; nothing when it could not be moved.
    static std::optional<std::filesystem::path> KeepCorrupt(const std::filesystem::path& path);
    // Removes the temporary file a killed write left beside `path` (never a folder). True when one was.
    static bool RemoveLeftoverTemporary(const std::filesystem::path& path);
    // Text of the last failed operation on this thread (for log lines).
    static const std::string& lastError();
};

}  // namespace engine
