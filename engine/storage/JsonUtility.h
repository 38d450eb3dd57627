#pragma once
// JSON reader and writer for plain records, driven by the record's field declaration:
//
//   struct Tuning { float speed = 1; std::string name; template <class V> void Fields(V& v) {
//       v("speed", speed); v("name", name); } };
//   std::string text = engine::JsonUtility::ToJson(tuning, true);
//   std::optional<Tuning> back = engine::JsonUtility::FromJson<Tuning>(text);
//
// Unknown members are ignored and missing ones keep the record's defaults. A malformed text or a member
// of the wrong type is one warning and an empty result; a record is never left half filled. Enumerations
// are written as numbers.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace jsonrecord {

using Json = nlohmann::json;

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
struct Traits;

struct WriteFields {
    Json& out;
    template <class M, class... Extra>
    void operator()(const char* name, M& member, Extra&&...) {
        out[name] = Traits<std::remove_const_t<M>>::Write(member);
    }
};

struct ReadFields {
    const Json& in;
    template <class M, class... Extra>
    void operator()(const char* name, M& member, Extra&&...) {
        auto it = in.find(name);
        if (it == in.end()) return;
        try {
            Traits<M>::Read(*it, member);
        } catch (const Error& e) {
            throw Error(std::string("member \"") + name + "\": " + e.what());
        }
    }
};

template <>
struct Traits<bool> {
    static Json Write(bool v) { return v; }
    static void Read(const Json& j, bool& out) {
        if (!j.is_boolean()) throw Error("a boolean was expected");
        out = j.get<bool>();
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Traits<T> {
    static Json Write(T v) { return v; }
    static void Read(const Json& j, T& out) {
        if (j.is_number_unsigned()) {
            const auto n = j.get<std::uint64_t>();
            if (n > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                throw Error("an integer is out of range");
            out = static_cast<T>(n);
            return;
        }
        if (!j.is_number_integer()) throw Error("an integer was expected");
        const auto n = j.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (n < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                n > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                throw Error("an integer is out of range");
        } else {
            if (n < 0) throw Error("an integer is out of range");
        }
        out = static_cast<T>(n);
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct Traits<T> {
    static Json Write(T v) { return v; }
    static void Read(const Json& j, T& out) {
        if (!j.is_number()) throw Error("a number was expected");
        const double d = j.get<double>();
        // A double beyond the range of a float does not narrow (undefined behaviour).
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            throw Error("a number is out of range");
        out = static_cast<T>(d);
    }
};

template <>
struct Traits<std::string> {
    static Json Write(const std::string& v) { return v; }
    static void Read(const Json& j, std::string& out) {
        if (!j.is_string()) throw Error("a text was expected");
        out = j.get<std::string>();
    }
};

template <class E>
requires std::is_enum_v<E>
struct Traits<E> {
    using U = std::underlying_type_t<E>;
    static Json Write(E v) { return static_cast<U>(v); }
    static void Read(const Json& j, E& out) {
        // Enumerations declared with ENGINE_ENUM (engine/scene/Reflect.h) also read by member name.
        if constexpr (requires { EngineEnumInfo(static_cast<E*>(nullptr)); }) {
            if (j.is_string()) {
                std::int64_t n = 0;
                if (!EngineEnumInfo(static_cast<E*>(nullptr)).ValueOf(j.get<std::string>(), n))
                    throw Error("\"" + j.get<std::string>() + "\" names no member");
                out = static_cast<E>(n);
                return;
            }
        }
        U n{};
        Traits<U>::Read(j, n);
        out = static_cast<E>(n);
    }
};

template <class T>
struct Traits<std::vector<T>> {
    static Json Write(const std::vector<T>& v) {
        Json out = Json::array();
        for (const auto& e : v)
            out.push_back(Traits<T>::Write(e));
        return out;
    }
    static void Read(const Json& j, std::vector<T>& out) {
        if (!j.is_array()) throw Error("an array was expected");
        std::vector<T> items;
        items.reserve(j.size());
        for (const auto& e : j) {
            T item{};
            Traits<T>::Read(e, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }
};

template <class T>
struct Traits<std::map<std::string, T>> {
    static Json Write(const std::map<std::string, T>& m) {
        Json out = Json::object();
        for (const auto& [k, v] : m)
            out[k] = Traits<T>::Write(v);
        return out;
    }
    static void Read(const Json& j, std::map<std::string, T>& out) {
        if (!j.is_object()) throw Error("an object was expected");
        std::map<std::string, T> items;
        for (auto it = j.begin(); it != j.end(); ++it) {
            T item{};
            Traits<T>::Read(it.value(), item);
            items.emplace(it.key(), std::move(item));
        }
        out = std::move(items);
    }
};

// Nested records: missing members keep the defaults of the record being read into.
template <class R>
requires std::is_class_v<R> && requires(R& r, WriteFields& v) {
    r.Fields(v);
}
struct Traits<R> {
    static Json Write(const R& r) {
        Json out = Json::object();
        WriteFields v{out};
        const_cast<R&>(r).Fields(v);
        return out;
    }
    static void Read(const Json& j, R& out) {
        if (!j.is_object()) throw Error("an object was expected");
        ReadFields v{j};
        out.Fields(v);
    }
};

}  // namespace jsonrecord

class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& record, bool pretty = false) {
        return jsonrecord::Traits<T>::Write(record).dump(pretty ? 4 : -1);
    }

    // A new record from its defaults and the text; empty (after one warning) when the text is unusable.
    template <class T>
    static std::optional<T> FromJson(std::string_view text, std::string_view source = {}) {
        T record{};
        if (!FromJsonOverwrite(text, record, source)) return std::nullopt;
        return record;
    }

    // Reads the text over an existing record; on failure the record is unchanged and one warning is logged.
    template <class T>
    static bool FromJsonOverwrite(std::string_view text, T& record, std::string_view source = {}) {
        std::string error;
        if (TryFromJsonOverwrite(text, record, error)) return true;
        Warn(source, error);
        return false;
    }

    // As FromJsonOverwrite without the warning: the reason goes to `error`.
    template <class T>
    static bool TryFromJsonOverwrite(std::string_view text, T& record, std::string& error) {
        jsonrecord::Json doc = jsonrecord::Json::parse(text.begin(), text.end(), nullptr, false);
        if (doc.is_discarded()) {
            error = "malformed JSON";
            return false;
        }
        if (!doc.is_object()) {
            error = "a JSON object was expected";
            return false;
        }
        T copy = record;
        try {
            jsonrecord::Traits<T>::Read(doc, copy);
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
        record = std::move(copy);
        return true;
    }

private:
    static void Warn(std::string_view source, std::string_view error);
};

}  // namespace engine
