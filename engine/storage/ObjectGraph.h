#pragma once
// The binary object-graph serializer: a graph of boxed values (std::any) written as one record and read
// back to the same graph. Every value carries its kind; reading only ever builds the fixed set of kinds
// (bool, 32/64-bit integers, float, double, text, lists, maps) and the enumerations, containers and
// records the program registered. Nothing named in a file picks code to run.
//
//   engine::AnyList eggs{std::any(3), std::any(7)};
//   std::vector<std::uint8_t> bytes;
//   engine::ObjectGraph::Serialize(std::any(eggs), bytes);
//
// Kinds a graph may hold boxed, beyond the built-in ones, are registered once:
//
//   engine::RegisterGraphEnum<EnemyType>("EnemyType");
//   engine::RegisterGraphMap<EnemyType, int>();             // std::map<EnemyType, int> boxed in std::any
//   engine::RegisterGraphList<int>();                        // std::vector<int>
//   engine::RegisterGraphRecord<UserData>("UserData");      // a record with Fields(visitor)
//
// Register enumerations and records before the containers that hold them. Registering the same type
// again is harmless. Containers and records hold their members without tags (their types are known;
// a record's member types need no registration of their own); std::any members carry one.
#include <any>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

// Map keys are 32/64-bit integers, texts or registered enumeration values; keys of different kinds
// never compare equal.
struct AnyKeyLess {
    bool operator()(const std::any& a, const std::any& b) const;
};

using AnyList = std::vector<std::any>;
using AnyMap = std::map<std::any, std::any, AnyKeyLess>;

class ObjectGraph {
public:
    // False (with the reason) when the graph holds a value of a kind that was not registered.
    static bool Serialize(const std::any& graph, std::vector<std::uint8_t>& out,
                          std::string* error = nullptr);
    // False (with the reason) on any damage or wrong shape; `out` is assigned only on success.
    static bool Deserialize(std::span<const std::uint8_t> bytes, std::any& out, std::string* error = nullptr);

    // The same for a graph whose root must be a T: a root of another kind is an error too.
    template <class T>
    static std::optional<T> DeserializeAs(std::span<const std::uint8_t> bytes, std::string* error = nullptr) {
        std::any root;
        if (!Deserialize(bytes, root, error)) return std::nullopt;
        if (T* value = std::any_cast<T>(&root)) return std::move(*value);
        if (error)
            *error = std::string("the graph holds a ") + root.type().name() + ", not the expected type";
        return std::nullopt;
    }
};

namespace graph {

// A record's fields as the serializer sees them: name, static type and address of each.
class FieldSink {
public:
    virtual void Field(const char* name, std::type_index type, void* member) = 0;

protected:
    ~FieldSink() = default;
};

// What the serializer needs of one C++ type it stores, without knowing the type: made by the
// registration templates below, so the writing and reading stay inside the engine.
struct TypeOps {
    enum class Shape : std::uint8_t { Enum, List, Map, Record };
    Shape shape = Shape::Record;
    std::type_index type = typeid(void);
    std::type_index key = typeid(void);      // maps
    std::type_index element = typeid(void);  // list elements, map values
    std::any (*make)() = nullptr;            // a boxed T{}
    const void* (*peek)(const std::any&) = nullptr;
    void* (*poke)(std::any&) = nullptr;
    // Enumerations: the member as an integer, and the underlying type's range.
    std::int64_t (*get)(const void*) = nullptr;
    void (*set)(void*, std::int64_t) = nullptr;
    std::int64_t low = 0, high = 0;
    // Lists and maps.
    std::size_t (*size)(const void*) = nullptr;
    void (*clear)(void*) = nullptr;
    // Lists: every item in order; push appends one item that `fill` builds.
    void (*reserve)(void*, std::size_t) = nullptr;
    void (*items)(const void*, void* context, void (*visit)(void* context, const void* item)) = nullptr;
    void (*push)(void* list, void* context, void (*fill)(void* context, void* item)) = nullptr;
    // Maps: every entry in key order; insert builds one entry with `fill` and tells whether its key was new.
    void (*each)(const void*, void* context, void (*visit)(void* context, const void* key, const void* value)) =
        nullptr;
    bool (*insert)(void* map, void* context, void (*fill)(void* context, void* key, void* value)) = nullptr;
    // Records.
    void (*fields)(void* record, FieldSink& sink) = nullptr;
};

// Adds a type. `name`: an enumeration's or record's name in files. `tagged`: values of the type may
// stand boxed in std::any, written with their kind; a type added untagged first (as a record's
// member) is named by its later tagged add. Adding again is harmless. A tagged container of a kind
// that has no name yet is engine misuse and throws std::logic_error.
void AddType(const TypeOps& ops, std::string_view name, bool tagged);
// The built-in kinds and every type added so far.
bool KnowsType(std::type_index type);

namespace detail {
template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

struct FieldAdapter {
    FieldSink& sink;
    template <class M, class... Extra>
    void operator()(const char* name, M& member, Extra&&...) {
        sink.Field(name, typeid(std::remove_const_t<M>), const_cast<void*>(static_cast<const void*>(&member)));
    }
};

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, FieldAdapter& v) {
    t.Fields(v);
};

template <class T>
constexpr bool kBuiltIn = std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                          std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
                          std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                          std::is_same_v<T, std::any>;
}  // namespace detail

template <class T>
TypeOps OpsOf() {
    TypeOps o;
    o.type = typeid(T);
    o.make = [] { return std::any(T{}); };
    o.peek = [](const std::any& a) -> const void* { return std::any_cast<T>(&a); };
    o.poke = [](std::any& a) -> void* { return std::any_cast<T>(&a); };
    if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        o.shape = TypeOps::Shape::Enum;
        o.get = [](const void* v) { return static_cast<std::int64_t>(*static_cast<const T*>(v)); };
        o.set = [](void* v, std::int64_t n) { *static_cast<T*>(v) = static_cast<T>(static_cast<U>(n)); };
        o.low = static_cast<std::int64_t>(std::numeric_limits<U>::min());
        constexpr auto kHighest = static_cast<std::uint64_t>(std::numeric_limits<U>::max());
        o.high = kHighest > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(kHighest);
    } else if constexpr (detail::IsList<T>::value) {
        o.shape = TypeOps::Shape::List;
        o.element = typeid(typename T::value_type);
        o.size = [](const void* v) { return static_cast<const T*>(v)->size(); };
        o.clear = [](void* v) { static_cast<T*>(v)->clear(); };
        o.reserve = [](void* v, std::size_t n) { static_cast<T*>(v)->reserve(n); };
        o.items = [](const void* v, void* context, void (*visit)(void*, const void*)) {
            for (const typename T::value_type& item : *static_cast<const T*>(v))
                visit(context, &item);
        };
        o.push = [](void* v, void* context, void (*fill)(void*, void*)) {
            typename T::value_type item{};
            fill(context, &item);
            static_cast<T*>(v)->push_back(std::move(item));
        };
    } else if constexpr (detail::IsMap<T>::value) {
        o.shape = TypeOps::Shape::Map;
        o.key = typeid(typename T::key_type);
        o.element = typeid(typename T::mapped_type);
        o.size = [](const void* v) { return static_cast<const T*>(v)->size(); };
        o.clear = [](void* v) { static_cast<T*>(v)->clear(); };
        o.each = [](const void* v, void* context, void (*visit)(void*, const void*, const void*)) {
            for (const auto& [k, value] : *static_cast<const T*>(v))
                visit(context, &k, &value);
        };
        o.insert = [](void* v, void* context, void (*fill)(void*, void*, void*)) {
            typename T::key_type k{};
            typename T::mapped_type value{};
            fill(context, &k, &value);
            return static_cast<T*>(v)->emplace(std::move(k), std::move(value)).second;
        };
    } else {
        static_assert(detail::Record<T>, "an object graph stores bool, int32, int64, float, double, text, "
                                         "std::any, enumerations, vectors, maps and records with Fields");
        o.shape = TypeOps::Shape::Record;
        o.fields = [](void* r, FieldSink& sink) {
            detail::FieldAdapter adapter{sink};
            static_cast<T*>(r)->Fields(adapter);
        };
    }
    return o;
}

// Makes T and the types it holds known, untagged (the members of a record, a container's parts).
template <class T>
void Learn();

namespace detail {
struct Learner {
    template <class M, class... Extra>
    void operator()(const char*, M&, Extra&&...) {
        Learn<std::remove_const_t<M>>();
    }
};
}  // namespace detail

template <class T>
void Learn() {
    if constexpr (!detail::kBuiltIn<T>) {
        if (KnowsType(typeid(T))) return;
        AddType(OpsOf<T>(), {}, false);
        if constexpr (detail::IsList<T>::value) {
            Learn<typename T::value_type>();
        } else if constexpr (detail::IsMap<T>::value) {
            Learn<typename T::key_type>();
            Learn<typename T::mapped_type>();
        } else if constexpr (detail::Record<T>) {
            T probe{};
            detail::Learner learner;
            probe.Fields(learner);
        }
    }
}

}  // namespace graph

template <class E>
requires std::is_enum_v<E>
void RegisterGraphEnum(std::string_view name) {
    graph::AddType(graph::OpsOf<E>(), name, true);
}

template <class K, class V>
void RegisterGraphMap() {
    graph::Learn<std::map<K, V>>();
    graph::AddType(graph::OpsOf<std::map<K, V>>(), {}, true);
}

template <class T>
void RegisterGraphList() {
    graph::Learn<std::vector<T>>();
    graph::AddType(graph::OpsOf<std::vector<T>>(), {}, true);
}

template <class R>
void RegisterGraphRecord(std::string_view name) {
    graph::Learn<R>();
    graph::AddType(graph::OpsOf<R>(), name, true);
}

}  // namespace engine
