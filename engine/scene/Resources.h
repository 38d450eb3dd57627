#pragma once
// Templates and assets by resources path: "SO/GameParamsDatabase" is
// <data>/resources/SO/GameParamsDatabase.json. A file holding {"type": ..., "fields": {...}} is an
// asset of that registered type; any other object file is a template (an object tree). Each path is
// parsed once per engine; a template becomes an inactive prototype tree outside every scene
// (kNoScene) that Instantiate clones.
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace engine {

class Resources {
public:
    // Whatever the path holds: a template's root GameObject or an asset. Empty, with one warning per
    // path, when there is no such file or it could not be read.
    static Ptr<Object> Load(std::string_view path);

    // The same with a type check: a template's root for T = GameObject, the first T on a template's
    // root for a component type, or the asset itself. Another type gives an error line and nothing.
    template <class T>
    static Ptr<T> Load(std::string_view path) {
        Ptr<Object> o = Load(path);
        if (!o) return {};
        if (T* t = dynamic_cast<T*>(o.get())) return Ptr<T>(t);
        if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* go = dynamic_cast<GameObject*>(o.get()))
                if (auto c = go->GetComponent<T>()) return c;
        }
        ReportTypeMismatch(path, *o, typeid(T));
        return {};
    }

    // Releases a template whose prototype nothing needs any more: the cached tree is destroyed at the
    // end of the frame and the next Load reads the file again. Instances already made are untouched;
    // Ptrs into the prototype go empty. The templates it placed or named go with it unless code or a
    // scene asked for them or another cached file holds them (instances that name one lose it too).
    // Assets, unknown paths and paths already released are left alone; true when a template was
    // released.
    static bool Unload(std::string_view path);
    // True while the cache holds a loaded template or asset for the path.
    static bool IsLoaded(std::string_view path);
    // How many templates and assets the cache holds now (what a long run's memory check watches).
    static std::size_t LoadedCount();

    // True when a file exists for the path (nothing is loaded).
    static bool Exists(std::string_view path);
    // The resources path an object was loaded from ("" for anything else).
    static std::string PathOf(const Object& o);
    // <data>/resources/<path>.json
    static std::filesystem::path FileOf(std::string_view path);
    // Every resources path under <data>/resources, sorted (for data checks).
    static std::vector<std::string> AllPaths();

private:
    static void ReportTypeMismatch(std::string_view path, const Object& found, const std::type_info& wanted);
};

}  // namespace engine
