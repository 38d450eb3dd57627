#pragma once
// Animation events call an operation by name on the components of the animator's object. C++ has
// no lookup by method name, so each component class binds the operations its clips may call:
//
//     AnimationEvents::Bind<DamageTail>("OnHit", &DamageTail::OnHit);
//     AnimationEvents::Bind<CharacterVFXComponent>("_spawnVFX", &CharacterVFXComponent::_spawnVFX);
//
// An operation takes nothing, the event itself, or one of its string / int / float arguments.
// Bind in the library's Register<Library>Types(); binding the same name on a class again replaces it.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class AnimationEvents {
public:
    using Invoker = std::function<bool(Component&, const AnimationEvent&)>;

    template <class T>
    static void Bind(std::string name, void (T::*m)()) {
        Add(typeid(T), std::move(name),
            [m](Component& c, const AnimationEvent&) { return Call<T>(c, [&](T& t) { (t.*m)(); }); });
    }
    template <class T>
    static void Bind(std::string name, void (T::*m)(const AnimationEvent&)) {
        Add(typeid(T), std::move(name),
            [m](Component& c, const AnimationEvent& e) { return Call<T>(c, [&](T& t) { (t.*m)(e); }); });
    }
    template <class T>
    static void Bind(std::string name, void (T::*m)(AnimationEvent)) {
        Add(typeid(T), std::move(name),
            [m](Component& c, const AnimationEvent& e) { return Call<T>(c, [&](T& t) { (t.*m)(e); }); });
    }
    template <class T>
    static void Bind(std::string name, void (T::*m)(int)) {
        Add(typeid(T), std::move(name), [m](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*m)(e.intParameter); });
        });
    }
    template <class T>
    static void Bind(std::string name, void (T::*m)(float)) {
        Add(typeid(T), std::move(name), [m](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*m)(e.floatParameter); });
        });
    }
    template <class T>
    static void Bind(std::string name, void (T::*m)(const std::string&)) {
        Add(typeid(T), std::move(name), [m](Component& c, const AnimationEvent& e) {
            return Call<T>(c, [&](T& t) { (t.*m)(e.stringParameter); });
        });
    }

    // Calls every bound operation named e.functionName on the object's components (in component
    // order; disabled behaviours too, so a switched-off component still hears its clips). False
    // when none took it.
    static bool Send(GameObject& go, const AnimationEvent& e);

private:
    template <class T, class F>
    static bool Call(Component& c, F&& f) {
        T* t = dynamic_cast<T*>(&c);
        if (!t) return false;
        f(*t);
        return true;
    }
    static void Add(std::type_index type, std::string name, Invoker invoker);
};

}  // namespace engine
