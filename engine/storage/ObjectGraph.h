#pragma once
// The binary object-graph serializer: a graph of boxed values (std::any) written as one record and read
// back to the same graph. Every value carries its kind; reading only ever builds the fixed set of kinds
// (bool, 32/64-bit integers, float, double, text, lists, maps) and the enumerations, containers and
// records the program registered (ObjectGraphTypes.h). Nothing named in a file picks code to run.
//
//   engine::AnyList eggs{std::any(3), std::any(7)};
//   std::vector<std::uint8_t> bytes;
//   engine::ObjectGraph::Serialize(std::any(eggs), bytes);
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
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

}  // namespace engine
