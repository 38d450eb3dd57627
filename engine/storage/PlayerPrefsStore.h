#pragma once
#include <filesystem>
#include <map>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/System.h"
#include "engine/storage/FileSystem.h"

namespace engine {

// The world's stored settings behind PlayerPrefs: loaded at boot or on first use, flushed in the frame's
// last phase.
class PlayerPrefsStore final : public System {
public:
    using Value = std::variant<int, float, std::string>;

    PlayerPrefsStore();
    ~PlayerPrefsStore() override;

    static PlayerPrefsStore* Current();

    // Reads the file now, once; otherwise the first use reads it.
    void Load() { EnsureLoaded(); }
    const Value* Find(std::string_view key);
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
    void Clear();
    // Writes the file when something changed since the last write.
    void Flush();
    bool dirty() const { return _dirty; }
    std::size_t size() const { return _values.size(); }
    const std::filesystem::path& filePath() const { return _path; }

    int order() const override { return 1000; }  // after every other flush-time system
    void FrameEnd() override { Flush(); }

    // The settings file's content as the loader reads it; false when any part was unusable (the usable
    // entries are still placed in `out`). Exposed for the fuzz target.
    static bool Parse(std::string_view text, std::map<std::string, Value, std::less<>>& out,
                      std::string& error);

private:
    void EnsureLoaded();

    // Games add keys as they go, often mid-fight (a level's first play count): kept in a pool of their
    // own, the entries do not hold the pages of a fight's freed blocks for the rest of the run.
    std::pmr::unsynchronized_pool_resource _room;
    std::pmr::map<std::pmr::string, Value, std::less<>> _values{&_room};
    std::filesystem::path _path;
    std::optional<File::Target> _target;  // the file's names, worked out at the first write
    std::string _text;                    // the file's text, its buffer kept between writes
    bool _loaded = false;
    bool _dirty = false;
    bool _writeFailed = false;
};

}  // namespace engine
