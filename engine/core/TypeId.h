#pragma once
// Integer ids for the component classes, and what each class is: GetComponent<T> and the systems'
// type filters answer "is this component a T?" with integer look-ups instead of dynamic_cast.
//
// Every class gets a small id on first use (TypeIdOf<T>). For each class T that code asks about there
// is one row of answers, one per class id: the ids of T itself and of the classes derived from it say
// yes. An answer is worked out once per pair of classes, from the first component met of that class,
// and is a fact of the program from then on.
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

using TypeId = std::uint32_t;  // 0: no type

namespace detail {
TypeId NewTypeId(const std::type_info& type);
// The class an id was made for.
const std::type_info& TypeOfId(TypeId id);
// How many ids have been made so far (the highest id).
TypeId TypeIdCount();

// The answers about one class T; `is` says whether a component is a T (the slow, first-time question).
struct KindRow {
    enum : std::uint8_t { kUnknown = 0, kNo = 1, kYes = 2 };
    std::vector<std::uint8_t> answers;  // by class id; always as long as the ids made so far
    bool (*is)(const Component&) = nullptr;
    const std::uint8_t** mirror = nullptr;  // kept pointing at answers' bytes as they grow
};
KindRow& NewKindRow(TypeId queried, bool (*is)(const Component&), const std::uint8_t** mirror);
// Works out, records and returns whether the component `c` of class `type` is the row's class.
bool Learn(KindRow& row, TypeId type, const Component& c);

// One row per class T, reached without a guard: constant-initialised to nothing, made on first use.
template <class T>
struct Kind {
    static inline TypeId id = 0;
    static inline KindRow* row = nullptr;
    static inline const std::uint8_t* answers = nullptr;  // row->answers.data(), one load away
};
}  // namespace detail

template <class T>
TypeId TypeIdOf() {
    if (const TypeId id = detail::Kind<T>::id) [[likely]]
        return id;
    return detail::Kind<T>::id = detail::NewTypeId(typeid(T));
}

template <class T>
detail::KindRow& KindRowOf() {
    if (detail::Kind<T>::row) [[likely]]
        return *detail::Kind<T>::row;
    detail::Kind<T>::row = &detail::NewKindRow(
        TypeIdOf<T>(),
        [](const Component& c) {
            // An upcast always holds; optimisers warn on the null test they can prove.
            if constexpr (std::is_base_of_v<T, Component>) {
                (void)c;
                return true;
            } else {
                return dynamic_cast<const T*>(&c) != nullptr;
            }
        },
        &detail::Kind<T>::answers);
    return *detail::Kind<T>::row;
}

// The answers about T by class id (see KindRow).
template <class T>
const std::uint8_t* KindAnswersOf() {
    if (const std::uint8_t* a = detail::Kind<T>::answers) [[likely]]
        return a;
    return KindRowOf<T>().answers.data();
}

// Whether `c`, a component of class id `type`, is a T.
template <class T>
bool IsKind(TypeId type, const Component& c) {
    const std::uint8_t a = KindAnswersOf<T>()[type];
    return a == detail::KindRow::kYes || (a == detail::KindRow::kUnknown && detail::Learn(KindRowOf<T>(), type, c));
}

}  // namespace engine
