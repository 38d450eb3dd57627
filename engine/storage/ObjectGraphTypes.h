/*
 * Turns typed values into JSON and back. Traits<T> picks the conversion at compile time, and
 * containers and records call the Traits of their members, so a whole nested value is handled by
 * recursion. Where the type is known only at run time, in a std::any, the work goes through
 * EncodeAny and DecodeAny, and the Register functions supply a Codec per type for that. A depth
 * counter travels down every call and limits the recursion. Input of the wrong shape or range ends
 * in a GraphError rather than in a converted or truncated value.
 */
#pragma once
// Registration of the value kinds the program stores in object graphs, beyond the built-in ones:
//
//   engine::RegisterGraphEnum<EnemyType>("EnemyType");
//   engine::RegisterGraphMap<EnemyType, int>();             // std::map<EnemyType, int> boxed in std::any
//   engine::RegisterGraphList<int>();                        // std::vector<int>
//   engine::RegisterGraphRecord<UserData>("UserData");      // a record with Fields(visitor)
//
// Register enumerations and records before the containers that hold them. Registering the same type
// again is harmless. Containers and records hold their members without tags
// (their types are known); std::any members carry one.
#include <any>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/storage/ObjectGraph.h"

namespace engine::graph {

using Json = nlohmann::json;

// Thrown for JSON that does not fit the expected type, for nesting beyond the limit and for a type
// whose name is not registered.
struct GraphError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The limit itself is still allowed: depth 64 passes CheckDepth and depth 65 throws.
constexpr int kMaxDepth = 64;

// Lists, maps and records call this before they recurse, in both directions, so deeply nested data
// ends in an exception instead of using up the stack. Scalars ignore their depth because they can
// not nest. A list of lists started at depth 0 checks 0 for the outer list and 1 for the inner
// ones.
inline void CheckDepth(int depth) {
    if (depth > kMaxDepth) throw GraphError("nested deeper than the limit");
}

// How a registered type in a std::any is written and read (`payload` without its tag).
struct Codec {
    // Type name in text, built from the parts: std::vector<std::int32_t> gives "list<i32>".
    std::string descriptor;
    // The std::any must hold exactly the type the codec was made for; any_cast throws on a
    // mismatch, even between related types such as int and long.
    std::function<Json(const std::any&, int)> encode;
    std::function<std::any(const Json&, int)> decode;
};

void AddCodec(std::type_index type, Codec codec);
const Codec* FindCodec(std::type_index type);
// Enumerations: name and integer conversions, also used to order map keys.
void AddEnum(std::type_index type, std::string name, std::function<std::int64_t(const std::any&)> unbox);
// Null stands for a type that was not registered; Traits turns that into a GraphError. RecordName
// follows the same rule.
const std::string* EnumName(std::type_index type);
const std::string* RecordName(std::type_index type);
void AddRecordName(std::type_index type, std::string name);

// True for the kinds a boxed map key may have: integers, texts and registered enumerations.
bool IsKeyKind(const std::any& key);

// Traits<std::any> passes its depth through unchanged, so the box adds no level there; the
// container or record around it does.
Json EncodeAny(const std::any& value, int depth);
std::any DecodeAny(const Json& tagged, int depth);

// Declared without a body, so using a type with no specialization fails to compile instead of
// failing at run time.
template <class T>
struct Traits;

inline std::int64_t IntegerOf(const Json& j) {
    // An unsigned payload above the signed range would wrap to a small negative value.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        throw GraphError("an integer is out of range");
    // The library counts unsigned numbers as integers too, so positive values up to INT64_MAX pass
    // here. A number with a fraction part, even 3.0, is refused.
    if (j.is_number_integer()) return j.get<std::int64_t>();
    throw GraphError("an integer was expected");
}

template <>
struct Traits<bool> {
    static std::string Descriptor() { return "bool"; }
    static Json Encode(bool v, int) { return v; }
    static void Decode(const Json& j, bool& out, int) {
        // No conversion from numbers: 0 and 1 are refused.
        if (!j.is_boolean()) throw GraphError("a boolean was expected");
        out = j.get<bool>();
    }
};

template <>
struct Traits<std::int32_t> {
    static std::string Descriptor() { return "i32"; }
    static Json Encode(std::int32_t v, int) { return v; }
    static void Decode(const Json& j, std::int32_t& out, int) {
        // Read at 64 bits first so the range test sees the real value: 3000000000 throws here,
        // where a direct narrowing would give -1294967296.
        const std::int64_t n = IntegerOf(j);
        if (n < INT32_MIN || n > INT32_MAX) throw GraphError("a 32-bit integer is out of range");
        out = static_cast<std::int32_t>(n);
    }
};

template <>
struct Traits<std::int64_t> {
    static std::string Descriptor() { return "i64"; }
    static Json Encode(std::int64_t v, int) { return v; }
    static void Decode(const Json& j, std::int64_t& out, int) {
        // Tests the same bound as IntegerOf, but first, so the message names the 64-bit type.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            throw GraphError("a 64-bit integer is out of range");
        out = IntegerOf(j);
    }
};

template <>
struct Traits<float> {
    static std::string Descriptor() { return "f32"; }
    static Json Encode(float v, int) { return v; }
    static void Decode(const Json& j, float& out, int) {
        // Integers are numbers as well, so a stored 3 decodes to 3.0.
        if (!j.is_number()) throw GraphError("a number was expected");
        const double d = j.get<double>();
        // Narrowing a finite double beyond the float range is undefined.
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
            throw GraphError("a float is out of range");
        out = static_cast<float>(d);
    }
};

template <>
struct Traits<double> {
    static std::string Descriptor() { return "f64"; }
    static Json Encode(double v, int) { return v; }
    static void Decode(const Json& j, double& out, int) {
        if (!j.is_number()) throw GraphError("a number was expected");
        out = j.get<double>();
    }
};

template <>
struct Traits<std::string> {
    static std::string Descriptor() { return "str"; }
    static Json Encode(const std::string& v, int) { return v; }
    static void Decode(const Json& j, std::string& out, int) {
        if (!j.is_string()) throw GraphError("a text was expected");
        out = j.get<std::string>();
    }
};

template <>
struct Traits<std::any> {
    static std::string Descriptor() { return "any"; }
    static Json Encode(const std::any& v, int depth) { return EncodeAny(v, depth); }
    static void Decode(const Json& j, std::any& out, int depth) { out = DecodeAny(j, depth); }
};

// An enumeration is stored as its number, and its name appears only in the descriptor. Renumbering
// the members therefore changes the meaning of data already written.
template <class E>
requires std::is_enum_v<E>
struct Traits<E> {
    static std::string Descriptor() {
        const std::string* name = EnumName(typeid(E));
        if (!name) throw GraphError("enumeration type not registered");
        return *name;
    }
    static Json Encode(E v, int) { return static_cast<std::int64_t>(v); }
    static void Decode(const Json& j, E& out, int) {
        using U = std::underlying_type_t<E>;
        // The check is against the underlying type, not the named members. With std::uint8_t
        // beneath, -1 and 256 throw, while 200 is accepted whether or not a member has that value.
        const std::int64_t n = IntegerOf(j);
        // Compared by sign first: a negative member converted to unsigned would look huge.
        if (n < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
            (n > 0 &&
             static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(std::numeric_limits<U>::max())))
            throw GraphError("an enumeration value is out of range");
        out = static_cast<E>(static_cast<U>(n));
    }
};

template <class T>
struct Traits<std::vector<T>> {
    static std::string Descriptor() { return "list<" + Traits<T>::Descriptor() + ">"; }
    static Json Encode(const std::vector<T>& v, int depth) {
        CheckDepth(depth);
        Json out = Json::array();
        for (const auto& e : v)
            out.push_back(Traits<T>::Encode(e, depth + 1));
        return out;
    }
    static void Decode(const Json& j, std::vector<T>& out, int depth) {
        CheckDepth(depth);
        if (!j.is_array()) throw GraphError("a list was expected");
        out.clear();
        out.reserve(j.size());
        for (const auto& e : j) {
            // T must be default constructible. If an element throws, the ones before it are
            // already in `out`.
            T item{};
            Traits<T>::Decode(e, item, depth + 1);
            out.push_back(std::move(item));
        }
    }
};

// Stored as an array of [key, value] pairs, because a JSON object could only have text keys: {1:
// "a"} becomes [[1,"a"]]. The comparator is not part of the descriptor.
template <class K, class V, class C>
struct Traits<std::map<K, V, C>> {
    static std::string Descriptor() {
        return "map<" + Traits<K>::Descriptor() + "," + Traits<V>::Descriptor() + ">";
    }
    static Json Encode(const std::map<K, V, C>& m, int depth) {
        CheckDepth(depth);
        Json out = Json::array();
        for (const auto& [k, v] : m) {
            // push_back moves; an initializer list would copy every nested payload once per level.
            Json pair = Json::array();
            pair.push_back(Traits<K>::Encode(k, depth + 1));
            pair.push_back(Traits<V>::Encode(v, depth + 1));
            out.push_back(std::move(pair));
        }
        return out;
    }
    static void Decode(const Json& j, std::map<K, V, C>& out, int depth) {
        CheckDepth(depth);
        if (!j.is_array()) throw GraphError("a map was expected");
        out.clear();
        for (const auto& pair : j) {
            if (!pair.is_array() || pair.size() != 2) throw GraphError("a map entry was expected");
            K key{};
            Traits<K>::Decode(pair[0], key, depth + 1);
            if constexpr (std::is_same_v<K, std::any>) {
                // A boxed key can decode to any registered kind, so it is tested before emplace
                // makes the map's comparator order it against other keys.
                if (!IsKeyKind(key)) throw GraphError("a map key of a kind that can not be a key");
            }
            V value{};
            Traits<V>::Decode(pair[1], value, depth + 1);
            // emplace leaves the first entry in place on an equal key, so without this test a
            // repeated key would silently drop its second value.
            if (!out.emplace(std::move(key), std::move(value)).second) throw GraphError("a map key repeats");
        }
    }
};

// Records declare `template <class V> void Fields(V& v) { v("name", _member); ... }`.
struct EncodeFields {
    Json& out;
    int depth;
    template <class M, class... Extra>
    void operator()(const char* name, M& member, Extra&&...) {
        out[name] = Traits<std::remove_const_t<M>>::Encode(member, depth);
    }
};

// Counterpart of EncodeFields, driven by the same Fields function, so both directions agree on
// names. JSON names that Fields does not visit are passed over.
struct DecodeFields {
    const Json& in;
    int depth;
    template <class M, class... Extra>
    void operator()(const char* name, M& member, Extra&&...) {
        auto it = in.find(name);
        if (it == in.end()) return;  // a field added later keeps its default
        Traits<M>::Decode(*it, member, depth);
    }
};

// Chosen for classes whose Fields accepts the visitor; the requirement keeps it apart from the
// string, list and map specializations.
template <class R>
requires std::is_class_v<R> && requires(R& r, EncodeFields& v) {
    r.Fields(v);
}
struct Traits<R> {
    static std::string Descriptor() {
        const std::string* name = RecordName(typeid(R));
        if (!name) throw GraphError("record type not registered");
        return *name;
    }
    static Json Encode(const R& r, int depth) {
        CheckDepth(depth);
        Json out = Json::object();
        EncodeFields v{out, depth + 1};
        // Fields is not const because decoding writes through it. EncodeFields only reads the
        // members, so Fields itself must not change the record.
        const_cast<R&>(r).Fields(v);
        return out;
    }
    static void Decode(const Json& j, R& out, int depth) {
        CheckDepth(depth);
        if (!j.is_object()) throw GraphError("a record was expected");
        DecodeFields v{j, depth + 1};
        out.Fields(v);
    }
};

// Wraps the static Traits<T> functions for use on a std::any. Decoding starts from T{}, so record
// fields absent from the JSON get their default values.
template <class T>
Codec MakeCodec(std::string descriptor) {
    Codec c;
    c.descriptor = std::move(descriptor);
    c.encode = [](const std::any& v, int depth) {
        return Traits<T>::Encode(std::any_cast<const T&>(v), depth);
    };
    c.decode = [](const Json& j, int depth) {
        T value{};
        Traits<T>::Decode(j, value, depth);
        return std::any(std::move(value));
    };
    return c;
}

}  // namespace engine::graph

namespace engine {

template <class E>
requires std::is_enum_v<E>
void RegisterGraphEnum(std::string_view name) {
    // any_cast<E> needs a box holding exactly E, not its underlying integer.
    graph::AddEnum(typeid(E), std::string(name),
                   [](const std::any& v) { return static_cast<std::int64_t>(std::any_cast<E>(v)); });
    graph::AddCodec(typeid(E), graph::MakeCodec<E>(std::string(name)));
}

// The descriptor is built during this call, so an enumeration or record in K or V that is not yet
// registered throws GraphError here. With EnemyType registered, <EnemyType, int> gives
// "map<EnemyType,i32>". Only maps with the default comparator are covered, since another
// comparator makes another type.
template <class K, class V>
void RegisterGraphMap() {
    using M = std::map<K, V>;
    graph::AddCodec(typeid(M), graph::MakeCodec<M>(graph::Traits<M>::Descriptor()));
}

// Builds its descriptor at once too, so the element type has to be registered first.
template <class T>
void RegisterGraphList() {
    using L = std::vector<T>;
    graph::AddCodec(typeid(L), graph::MakeCodec<L>(graph::Traits<L>::Descriptor()));
}

// The name is recorded separately from the codec because descriptors of containers holding R look
// it up through RecordName.
template <class R>
void RegisterGraphRecord(std::string_view name) {
    graph::AddRecordName(typeid(R), std::string(name));
    graph::AddCodec(typeid(R), graph::MakeCodec<R>(std::string(name)));
}

}  // namespace engine
