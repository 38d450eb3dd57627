/*
 * Keeps settings in a sorted in-memory map and mirrors them to one JSON file. The static
 * PlayerPrefs calls find the current world's store and forward to it; each keyed access first
 * makes sure the file has been read. Changes only mark the store dirty, and Flush later rewrites
 * the whole file from the map. A damaged file is read as far as possible, moved aside if that
 * works, and replaced by a later flush. The writer and Parse have to agree on number forms, since
 * the form alone tells an int from a float.
 */
#include "engine/storage/PlayerPrefs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cassert>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <memory_resource>
#include <string>
#include <type_traits>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefsStore.h"

namespace engine {

namespace {

constexpr const char* kFileName = "settings.json";

// JSON text of a key or string value. Bytes that are no UTF-8 become U+FFFD: a file with them would not
// read back, and every setting in it would be lost.
void AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (c < 0x20) {
                        out += "\\u00";
                        out += kHex[c >> 4];
                        out += kHex[c & 0xF];
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        // A whole, shortest, non-surrogate sequence up to U+10FFFF, or one replaced byte.
        const std::size_t len = c >= 0xC2 && c <= 0xDF   ? 2
                                : c >= 0xE0 && c <= 0xEF ? 3
                                : c >= 0xF0 && c <= 0xF4 ? 4
                                                         : 0;
        // The mask keeps the payload bits of the lead byte: 5, 4 or 3 bits for lengths 2, 3 and 4.
        // For E2 82 AC the length is 3 and cp goes 0x2, 0x82, 0x20AC, which passes the checks
        // below, so the three bytes are copied as they are.
        std::uint32_t cp = c & (0x7Fu >> len);
        // The length test comes first so the loop never reads past the end. A text ending in E2 82
        // yields two replacement characters, one for each byte.
        bool valid = len > 0 && i + len <= n;
        for (std::size_t k = 1; valid && k < len; ++k) {
            valid = (p[i + k] & 0xC0) == 0x80;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (valid)
            valid = !(len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) &&
                    !(len == 4 && (cp < 0x10000 || cp > 0x10FFFF));
        if (!valid) {
            // Only one byte is skipped, so a valid character right after a broken lead byte is
            // still kept.
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(text.substr(i, len));
        i += len;
    }
    out += '"';
}

// The settings as the file holds them, into a buffer kept from flush to flush.
void WriteSettings(const std::pmr::map<std::pmr::string, PlayerPrefsStore::Value, std::less<>>& values,
                   std::string& out) {
    out.clear();
    out += '{';
    bool first = true;
    for (const auto& [key, value] : values) {
        // JSON has no NaN or infinity (they would be written as null and make the whole file read as
        // damaged next run): such a value is not stored.
        if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) continue;
        // The separator is written before an entry, and only after the skip above, so a skipped
        // value leaves no stray comma.
        out += first ? "\n\t" : ",\n\t";
        first = false;
        AppendQuoted(out, key);
        out += ": ";
        if (const int* i = std::get_if<int>(&value)) {
            fmt::format_to(std::back_inserter(out), "{}", *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            // The float's exact value, with a point or exponent so it reads back as a float.
            const std::size_t at = out.size();
            // Widening to double is exact, so 0.1f is written as 0.10000000149011612 and narrows
            // back to the same float. A whole number such as 5 gets ".0" below; otherwise Parse
            // would read it as an int and GetFloat would return its default. The search starts at
            // `at` because the key and earlier entries may contain a point or an e.
            fmt::format_to(std::back_inserter(out), "{}", static_cast<double>(*f));
            if (out.find_first_of(".eE", at) == std::string::npos) out += ".0";
        } else {
            AppendQuoted(out, std::get<std::string>(value));
        }
    }
    // With no entry written the result is "{}", which Parse accepts as an empty set of settings.
    out += first ? "}" : "\n}";
}

// Stops in a debug build when no world is running. With asserts compiled out it returns null, and
// then setters do nothing and getters give their defaults.
PlayerPrefsStore* Store() {
    World* w = World::Current();
    assert(w && "PlayerPrefs used without a running engine");
    return w ? &w->GetSystem<PlayerPrefsStore>() : nullptr;
}

}  // namespace

// --- store -----------------------------------------------------------------------------------------

PlayerPrefsStore::PlayerPrefsStore() = default;

PlayerPrefsStore::~PlayerPrefsStore() {
    // An engine torn down without Quit still keeps the last frame's changes.
    Flush();
}

// Unlike Store(), having no world is an ordinary case here and gives null without an assert.
PlayerPrefsStore* PlayerPrefsStore::Current() {
    World* w = World::Current();
    return w ? w->FindSystem<PlayerPrefsStore>() : nullptr;
}

// Adds to `out` without clearing it. `error` is set only on failure and names just the first
// unusable key, while the remaining keys are still read.
bool PlayerPrefsStore::Parse(std::string_view text, std::map<std::string, Value, std::less<>>& out,
                             std::string& error) {
    // The last argument turns exceptions off: bad text, including empty text, comes back as a
    // discarded value.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    bool clean = true;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        if (v.is_number_integer()) {
            const auto n = v.get<std::int64_t>();
            // An int too large for the type, such as 3000000000, falls through to the error below
            // instead of being narrowed.
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
                out[it.key()] = static_cast<int>(n);
                continue;
            }
        } else if (v.is_number_float()) {
            // A double beyond the float range does not narrow (undefined); it counts as damage.
            const double d = v.get<double>();
            if (std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())) {
                out[it.key()] = static_cast<float>(d);
                continue;
            }
        } else if (v.is_string()) {
            out[it.key()] = v.get<std::string>();
            continue;
        }
        if (clean) error = "key \"" + it.key() + "\" holds no int, float or text";
        clean = false;
    }
    return clean;
}

// Each keyed operation calls this first, so the file's entries are in the map before anything is
// looked up or changed. Loading later would let emplace drop file values behind newer ones, or
// bring back erased keys.
void PlayerPrefsStore::EnsureLoaded() {
    if (_loaded) return;
    // Set before the work, so a failed load is not tried and reported again on every access.
    _loaded = true;
    const auto& dir = Application::persistentDataPath();
    // _path stays empty in this case, which makes Flush return early for the rest of the run.
    if (dir.empty()) {
        Debug::LogError("PlayerPrefs: no persistent data directory; settings are kept in memory only");
        _writeFailed = true;
        return;
    }
    _path = dir / kFileName;
    // A write killed before its rename leaves its temporary file, which would block every later write.
    if (File::RemoveLeftoverTemporary(_path))
        Debug::Log("PlayerPrefs: removed the temporary file of an interrupted save beside {0}",
                   _path.string());
    // Nothing at the path is the normal first run: the map stays empty and no warning is logged.
    if (!File::Occupied(_path)) return;
    const auto text = File::ReadAllText(_path);
    std::string error;
    std::map<std::string, Value, std::less<>> read;
    // Also false when the file could not be read at all; Parse is then skipped and `error` is
    // filled from lastError below.
    const bool clean = text && Parse(*text, read, error);
    // The piecewise form builds the key inside the map's own memory pool, since a std::string does
    // not convert to a pmr string implicitly.
    for (auto& [key, value] : read)
        _values.emplace(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(std::move(value)));
    if (clean) return;
    // Fetched before KeepCorrupt, whose own failure is reported through the same lastError.
    if (!text) error = File::lastError();
    // Keep what could be read; the damaged file goes aside and the next flush writes a sound one.
    if (const auto aside = File::KeepCorrupt(_path))
        Debug::LogWarning("PlayerPrefs: {0} is unreadable ({1}); kept as {2}, using defaults", _path.string(),
                          error, aside->filename().string());
    else
        Debug::LogWarning("PlayerPrefs: {0} is unreadable ({1}) and stays where it is ({2}); using defaults",
                          _path.string(), error, File::lastError());
    // Salvaged entries now exist only in memory, so they are marked for writing. With none
    // salvaged, no file is written until something changes.
    _dirty = !_values.empty();
}

// The pointer leads into the map: it holds until that key is erased or the store cleared, and a
// later Set on the key changes what it shows.
const PlayerPrefsStore::Value* PlayerPrefsStore::Find(std::string_view key) {
    EnsureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void PlayerPrefsStore::Set(std::string_view key, Value value) {
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) {
        // Stores without touching the dirty flag when the value is equal, so setting the same
        // value every frame causes no file write. Equality includes the type: replacing int 1 with
        // float 1.0 is a change.
        _values.emplace(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(std::move(value)));
    } else if (it->second == value) {
        return;
    } else {
        it->second = std::move(value);
    }
    _dirty = true;
}

void PlayerPrefsStore::Erase(std::string_view key) {
    EnsureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void PlayerPrefsStore::Clear() {
    EnsureLoaded();
    // An empty map with a file still present goes on, so the file is rewritten as "{}".
    if (_values.empty() && !File::Exists(_path)) return;
    _values.clear();
    _dirty = true;
}

// Does nothing when no change is pending, which makes it cheap to call each frame and harmless to
// repeat from Save and the destructor.
void PlayerPrefsStore::Flush() {
    if (!_dirty || _path.empty()) return;
    // Built once and reused, as _path does not change after loading.
    if (!_target) _target.emplace(_path);
    WriteSettings(_values, _text);
    if (File::WriteAllText(*_target, _text)) {
        _dirty = false;
        _writeFailed = false;
        return;
    }
    // Said once; the values stay in memory and stay dirty, so a later flush (next frame, quit) still
    // writes them once the folder is writable again.
    if (!_writeFailed) Debug::LogError("PlayerPrefs: {0}; settings are kept in memory", File::lastError());
    _writeFailed = true;
}

// --- facade ----------------------------------------------------------------------------------------

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (auto* s = Store()) s->Set(key, value);
}

// Types are not converted: a key set with SetFloat gives the default here, just like a missing
// key. GetFloat and GetString behave the same way.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto* s = Store();
    const auto* v = s ? s->Find(key) : nullptr;
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (auto* s = Store()) s->Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto* s = Store();
    const auto* v = s ? s->Find(key) : nullptr;
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (auto* s = Store()) s->Set(key, std::string(value));
}

// Returns a copy, so the result outlives later changes to the store.
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto* s = Store();
    const auto* v = s ? s->Find(key) : nullptr;
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                        : std::string(defaultValue);
}

// True for a key of any stored type, so it can be true while a getter of another type still
// returns its default.
bool PlayerPrefs::HasKey(std::string_view key) {
    auto* s = Store();
    return s && s->Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto* s = Store()) s->Erase(key);
}

void PlayerPrefs::DeleteAll() {
    if (auto* s = Store()) s->Clear();
}

void PlayerPrefs::Load() {
    if (auto* s = Store()) s->Load();
}

void PlayerPrefs::Save() {
    if (auto* s = Store()) s->Flush();
}

}  // namespace engine
