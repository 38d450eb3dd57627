#pragma once
// Type name to factory for components and assets, so data files can name them. Every library with
// components or assets offers one idempotent `Register<Library>Types()` that calls these; nothing
// relies on static initialisers (the linker drops them from static libraries).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HookMask.h"
#include "engine/core/Object.h"
#include "engine/scene/Reflect.h"

namespace engine {

class GameObject;

// What the loaders need to know about one registered class.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    TypeId typeId = 0;  // the class's integer id (TypeId.h)
    bool isComponent = false;
    std::uint32_t hookMask = 0;
    std::unique_ptr<Object> (*create)() = nullptr;
    void (*load)(Object& o, FieldReader& r) = nullptr;
    void (*clone)(const Object& src, Object& dst, const CloneMap& map) = nullptr;
    void (*validate)(Object& o, FieldValidator& v) = nullptr;
    void (*write)(Object& o, FieldWriter& w) = nullptr;
};

class ComponentRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
    }
    // Registered name of an object's class ("" when unregistered).
    static std::string_view NameOf(const Object& o);
    static std::vector<const TypeInfo*> All();

    // Registering a name twice is a no-op (the first wins; a different class under a taken name is
    // engine misuse and asserts).
    static void Add(TypeInfo info);
};

namespace detail {
template <class T>
TypeInfo MakeTypeInfo(std::string name, bool isComponent) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.typeId = TypeIdOf<T>();
    info.isComponent = isComponent;
    info.hookMask = HookMaskOf<T>();
    info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    if constexpr (HasFields<T>) {
        info.load = [](Object& o, FieldReader& r) { static_cast<T&>(o).Fields(r); };
        info.clone = [](const Object& src, Object& dst, const CloneMap& map) {
            CloneFields(static_cast<const T&>(src), static_cast<T&>(dst), map);
        };
        info.validate = [](Object& o, FieldValidator& v) { static_cast<T&>(o).Fields(v); };
        info.write = [](Object& o, FieldWriter& w) { static_cast<T&>(o).Fields(w); };
    }
    return info;
}
}  // namespace detail

// A component class that data files name as `name` ("HyperFramework::Master").
template <class T>
void RegisterComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "RegisterComponent needs a component class");
    static_assert(std::is_default_constructible_v<T>, "registered components need a default constructor");
    ComponentRegistry::Add(detail::MakeTypeInfo<T>(std::move(name), true));
}

// An asset class (an engine::Object that is neither a GameObject nor a component) loaded from
// data/resources/<path>.json files of the form {"type": name, "fields": {...}}.
template <class T>
void RegisterAsset(std::string name) {
    static_assert(std::is_base_of_v<Object, T> && !std::is_base_of_v<Component, T>,
                  "RegisterAsset needs an engine::Object that is not a component");
    static_assert(std::is_default_constructible_v<T>, "registered assets need a default constructor");
    ComponentRegistry::Add(detail::MakeTypeInfo<T>(std::move(name), false));
}

// The engine's own scene types (Transform). Idempotent.
void RegisterSceneTypes();

}  // namespace engine
