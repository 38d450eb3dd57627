#pragma once
// Editor fields, declared once per component or record:
//
//     template <class V> void Fields(V& v) { v("_speed", _speed); v("_target", _target); }
//
// The same declaration loads data files, clones templates, checks data and writes it back.
// Field kinds: bool, integers, float, double, std::string, enumerations (by member name or number,
// names declared with ENGINE_ENUM), Vector2/3/4, Quaternion, Color, std::vector<T>, nested
// records with their own Fields, and Ptr<T>:
//   - "@Root/Child/Leaf"            an object inside the same file (scene or template),
//   - "@Root/Child/Leaf:TypeName"   a component of that object, by registered type name
//                                   (without the type, the first component that is a T),
//   - "Some/Resources/Path"          a template (Ptr<GameObject>, or a component of the template's
//                                   root) or an asset, by resources path,
//   - null                           nothing.
#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {

class Object;
class GameObject;
class Component;

// --- enumerations ---------------------------------------------------------------------------------

struct EnumInfo {
    std::vector<std::pair<std::string, std::int64_t>> members;
    const std::string* NameOf(std::int64_t value) const;
    bool ValueOf(std::string_view name, std::int64_t& out) const;
};

namespace detail {
// Splits "A, B = 3, C" into names; values come from the enumerators themselves.
EnumInfo MakeEnumInfo(std::string_view names, const std::int64_t* values, std::size_t count);
}  // namespace detail

// Declares an enumeration and its member names in one place, at namespace scope:
//     ENGINE_ENUM(GridType, std::int32_t, Monster = 0, Mechanical = 1, Plants = 2, Necromancy = 3)
// Members may carry values or not, as in a plain declaration.
#define ENGINE_ENUM(Type, Underlying, ...)                                  \
    enum class Type : Underlying { __VA_ARGS__ };                           \
    [[maybe_unused]] inline const ::engine::EnumInfo& EngineEnumInfo(Type*) \
        ENGINE_DETAIL_DECLARED_ENUM_INFO_BODY(Type, __VA_ARGS__)

// The same for an enumeration nested in a class: place it inside the class body.
#define ENGINE_NESTED_ENUM(Type, Underlying, ...)                           \
    enum class Type : Underlying { __VA_ARGS__ };                           \
    [[maybe_unused]] friend const ::engine::EnumInfo& EngineEnumInfo(Type*) \
        ENGINE_DETAIL_DECLARED_ENUM_INFO_BODY(Type, __VA_ARGS__)

namespace detail {
// `(EnumValue<E>)Member = 3` reads the member and drops the "= 3" of its declaration.
template <class E>
struct EnumValue {
    constexpr EnumValue(E e) : value(static_cast<std::int64_t>(e)) {}  // NOLINT: implicit on purpose
    template <class T>
    constexpr EnumValue& operator=(const T&) {
        return *this;
    }
    std::int64_t value;
};
}  // namespace detail

#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_EXPAND(...) \
    ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(ENGINE_DETAIL_EXPAND3(__VA_ARGS__)))
#define ENGINE_DETAIL_EXPAND3(...) \
    ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(ENGINE_DETAIL_EXPAND2(__VA_ARGS__)))
#define ENGINE_DETAIL_EXPAND2(...) \
    ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(ENGINE_DETAIL_EXPAND1(__VA_ARGS__)))
#define ENGINE_DETAIL_EXPAND1(...) __VA_ARGS__
// Applies `m` to each argument (up to a few hundred), separated by commas.
#define ENGINE_DETAIL_FOR_EACH(m, ...) \
    __VA_OPT__(ENGINE_DETAIL_EXPAND(ENGINE_DETAIL_FOR_EACH_STEP(m, __VA_ARGS__)))
#define ENGINE_DETAIL_FOR_EACH_STEP(m, first, ...) \
    m(first) __VA_OPT__(, ENGINE_DETAIL_FOR_EACH_AGAIN ENGINE_DETAIL_PARENS(m, __VA_ARGS__))
#define ENGINE_DETAIL_FOR_EACH_AGAIN() ENGINE_DETAIL_FOR_EACH_STEP
#define ENGINE_DETAIL_ENUM_VALUE(member) (EngineEnumValue) member

#define ENGINE_DETAIL_DECLARED_ENUM_INFO_BODY(Type, ...)                        \
    {                                                                           \
        using enum Type;                                                        \
        using EngineEnumValue = ::engine::detail::EnumValue<Type>;              \
        static const ::engine::EnumInfo info = [] {                             \
            const EngineEnumValue members[] = {                                 \
                ENGINE_DETAIL_FOR_EACH(ENGINE_DETAIL_ENUM_VALUE, __VA_ARGS__)}; \
            constexpr std::size_t count = sizeof(members) / sizeof(members[0]); \
            std::int64_t values[count];                                         \
            for (std::size_t i = 0; i < count; ++i)                             \
                values[i] = members[i].value;                                   \
            return ::engine::detail::MakeEnumInfo(#__VA_ARGS__, values, count); \
        }();                                                                    \
        return info;                                                            \
    }

template <class E>
const EnumInfo* EnumInfoOf() {
    if constexpr (requires { EngineEnumInfo(static_cast<E*>(nullptr)); })
        return &EngineEnumInfo(static_cast<E*>(nullptr));
    else
        return nullptr;  // numbers only
}

// --- kinds ----------------------------------------------------------------------------------------

// A visitor that only names fields (used to detect records).
struct FieldProbe {
    template <class T>
    void operator()(const char*, T&) {}
};

template <class T>
concept HasFields = requires(T& t, FieldProbe& v) {
    t.Fields(v);
};

template <class T>
struct IsPtr : std::false_type {};
template <class T>
struct IsPtr<Ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// How a Ptr<T> field is filled from a resolved object; false when the object is not a T.
using PtrAssign = bool (*)(void* slot, Object* candidate);
template <class T>
bool AssignPtr(void* slot, Object* candidate) {
    T* t = candidate ? dynamic_cast<T*>(candidate) : nullptr;
    if (candidate && !t) return false;
    *static_cast<Ptr<T>*>(slot) = Ptr<T>(t);
    return true;
}

class LoadContext;  // SceneLoader.h: file, object path, pending references, error count

// --- load from JSON -------------------------------------------------------------------------------

// Reads the fields of one record from a JSON object. Unknown keys and values of the wrong kind are
// reported (file and object path) and skipped; the field keeps its default.
class FieldReader {
public:
    FieldReader(LoadContext& ctx, const nlohmann::json& object, std::string where);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    template <class T>
    void operator()(const char* name, T& value) {
        if (const nlohmann::json* j = Take(name)) Read(*j, value, name);
    }
    // Reports keys that no field took. Called once all fields were visited.
    void Finish();

    // Kinds (public so nested containers can reuse them).
    void Read(const nlohmann::json& j, bool& v, std::string_view name);
    void Read(const nlohmann::json& j, float& v, std::string_view name);
    void Read(const nlohmann::json& j, double& v, std::string_view name);
    void Read(const nlohmann::json& j, std::string& v, std::string_view name);
    void Read(const nlohmann::json& j, Vector2& v, std::string_view name);
    void Read(const nlohmann::json& j, Vector3& v, std::string_view name);
    void Read(const nlohmann::json& j, Vector4& v, std::string_view name);
    void Read(const nlohmann::json& j, Quaternion& v, std::string_view name);
    void Read(const nlohmann::json& j, Color& v, std::string_view name);
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void Read(const nlohmann::json& j, T& v,
                                                                          std::string_view name) {
        std::int64_t x = 0;
        if (ReadInteger(
                j, x, static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                static_cast<std::int64_t>(std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX)),
                name))
            v = static_cast<T>(x);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Read(const nlohmann::json& j, E& v, std::string_view name) {
        std::int64_t x = 0;
        if (ReadEnum(j, EnumInfoOf<E>(), x, name)) v = static_cast<E>(x);
    }
    template <class T>
    void Read(const nlohmann::json& j, Ptr<T>& v, std::string_view name) {
        ReadReference(j, &v, &AssignPtr<T>, name);
    }
    template <class T, class A>
    void Read(const nlohmann::json& j, std::vector<T, A>& v, std::string_view name) {
        const std::size_t n = ArraySize(j, name);
        if (n == kNotArray) return;
        v.clear();
        v.resize(n);  // sized first: pending references keep pointing at the elements
        for (std::size_t i = 0; i < n; ++i) {
            const std::string item = fmt::format("{}[{}]", name, i);
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                Read(ArrayAt(j, i), b, item);
                v[i] = b;
            } else {
                Read(ArrayAt(j, i), v[i], item);
            }
        }
    }
    template <class T>
    requires HasFields<T>
    void Read(const nlohmann::json& j, T& record, std::string_view name) {
        if (!IsObject(j, name)) return;
        FieldReader nested(_ctx, j, fmt::format("{}.{}", _where, name));
        record.Fields(nested);
        nested.Finish();
    }

    LoadContext& context() { return _ctx; }

private:
    static constexpr std::size_t kNotArray = static_cast<std::size_t>(-1);
    const nlohmann::json* Take(const char* name);
    bool ReadInteger(const nlohmann::json& j, std::int64_t& out, std::int64_t lo, std::int64_t hi,
                     std::string_view name);
    bool ReadEnum(const nlohmann::json& j, const EnumInfo* info, std::int64_t& out, std::string_view name);
    void ReadReference(const nlohmann::json& j, void* slot, PtrAssign assign, std::string_view name);
    std::size_t ArraySize(const nlohmann::json& j, std::string_view name);
    static const nlohmann::json& ArrayAt(const nlohmann::json& j, std::size_t i);
    bool IsObject(const nlohmann::json& j, std::string_view name);
    void Fail(std::string_view name, std::string_view what);

    LoadContext& _ctx;
    const nlohmann::json& _object;
    std::string _where;  // object path and field prefix, for messages
    std::vector<std::string> _taken;
};

// --- clone ----------------------------------------------------------------------------------------

// Maps objects of a cloned tree to their copies; references to anything else are kept.
class CloneMap {
public:
    virtual ~CloneMap() = default;
    virtual ObjectHandle Map(ObjectHandle source) const = 0;
};

namespace detail {
struct FieldCollector {
    std::vector<void*> fields;
    template <class T>
    void operator()(const char*, T& value) {
        fields.push_back(&value);
    }
};
template <class T>
void CloneValue(T& dst, const T& src, const CloneMap& map);

struct FieldCopier {
    const std::vector<void*>& source;
    const CloneMap& map;
    std::size_t next = 0;
    template <class T>
    void operator()(const char*, T& value) {
        CloneValue(value, *static_cast<const T*>(source[next++]), map);
    }
};

template <class T>
void CloneValue(T& dst, const T& src, const CloneMap& map) {
    if constexpr (IsPtr<T>::value) {
        dst = T::FromHandle(map.Map(src.handle()));
    } else if constexpr (IsVector<T>::value) {
        using E = typename T::value_type;
        if constexpr (std::is_same_v<E, bool>) {
            dst = src;
        } else {
            dst.resize(src.size());
            for (std::size_t i = 0; i < src.size(); ++i)
                CloneValue(dst[i], src[i], map);
        }
    } else if constexpr (HasFields<T>) {
        // Values first (members that are not fields too), then fields with references remapped.
        if constexpr (std::is_copy_assignable_v<T>) dst = src;
        FieldCollector from;
        const_cast<T&>(src).Fields(from);
        FieldCopier to{from.fields, map};
        dst.Fields(to);
    } else {
        dst = src;
    }
}
}  // namespace detail

// Copies the fields of `src` into `dst` (same class), remapping references into the cloned tree.
template <class T>
void CloneFields(const T& src, T& dst, const CloneMap& map) {
    detail::FieldCollector from;
    const_cast<T&>(src).Fields(from);
    detail::FieldCopier to{from.fields, map};
    dst.Fields(to);
}

// --- validate -------------------------------------------------------------------------------------

// Checks loaded values: enumeration values outside their names, numbers that are not finite.
// Each problem is one line in `problems`, prefixed with the field path.
class FieldValidator {
public:
    explicit FieldValidator(std::string where) : _where(std::move(where)) {}
    template <class T>
    void operator()(const char* name, T& value) {
        Check(value, fmt::format("{}.{}", _where, name));
    }
    const std::vector<std::string>& problems() const { return _problems; }

    template <class T>
    void Check(T& value, const std::string& path) {
        if constexpr (std::is_enum_v<T>) {
            if (const EnumInfo* info = EnumInfoOf<T>();
                info && !info->NameOf(static_cast<std::int64_t>(value)))
                _problems.push_back(
                    fmt::format("{}: value {} has no name", path, static_cast<std::int64_t>(value)));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) _problems.push_back(fmt::format("{}: not a finite number", path));
        } else if constexpr (IsVector<T>::value) {
            if constexpr (!std::is_same_v<typename T::value_type, bool>)
                for (std::size_t i = 0; i < value.size(); ++i)
                    Check(value[i], fmt::format("{}[{}]", path, i));
        } else if constexpr (HasFields<T>) {
            FieldValidator nested(path);
            value.Fields(nested);
            for (auto& p : nested._problems)
                _problems.push_back(std::move(p));
        }
    }

private:
    std::string _where;
    std::vector<std::string> _problems;
};

// --- write back to JSON ---------------------------------------------------------------------------

// Writes fields as the loader reads them. References inside `root`'s tree are written as "@path[:Type]",
// templates and assets as their resources path, anything else as null.
class FieldWriter {
public:
    FieldWriter(nlohmann::json& out, const GameObject* root);
    template <class T>
    void operator()(const char* name, T& value) {
        Write(Slot(name), value);
    }

    void Write(nlohmann::json& j, const bool& v);
    void Write(nlohmann::json& j, const float& v);
    void Write(nlohmann::json& j, const double& v);
    void Write(nlohmann::json& j, const std::string& v);
    void Write(nlohmann::json& j, const Vector2& v);
    void Write(nlohmann::json& j, const Vector3& v);
    void Write(nlohmann::json& j, const Vector4& v);
    void Write(nlohmann::json& j, const Quaternion& v);
    void Write(nlohmann::json& j, const Color& v);
    void WriteInteger(nlohmann::json& j, std::int64_t v);
    void WriteEnum(nlohmann::json& j, const EnumInfo* info, std::int64_t v);
    void WriteReference(nlohmann::json& j, const Object* target);
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void Write(nlohmann::json& j, const T& v) {
        WriteInteger(j, static_cast<std::int64_t>(v));
    }
    template <class E>
    requires std::is_enum_v<E>
    void Write(nlohmann::json& j, const E& v) { WriteEnum(j, EnumInfoOf<E>(), static_cast<std::int64_t>(v)); }
    template <class T>
    void Write(nlohmann::json& j, const Ptr<T>& v) {
        WriteReference(j, v.get());
    }
    template <class T, class A>
    void Write(nlohmann::json& j, const std::vector<T, A>& v) {
        MakeArray(j);
        for (std::size_t i = 0; i < v.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                const bool b = v[i];
                Write(Append(j), b);
            } else {
                Write(Append(j), v[i]);
            }
        }
    }
    template <class T>
    requires HasFields<T>
    void Write(nlohmann::json& j, const T& record) {
        MakeObject(j);
        FieldWriter nested(j, _root);
        const_cast<T&>(record).Fields(nested);
    }

private:
    nlohmann::json& Slot(const char* name);
    static void MakeArray(nlohmann::json& j);
    static void MakeObject(nlohmann::json& j);
    static nlohmann::json& Append(nlohmann::json& j);

    nlohmann::json& _out;
    const GameObject* _root;
};

}  // namespace engine
