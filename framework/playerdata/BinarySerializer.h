#pragma once
#include <any>
#include <string>

#include "framework/playerdata/DeserializeResult.h"

namespace HyperFramework::PlayerData {

// Profile file access on the engine's object-graph serializer. Only the serializer's fixed value kinds
// and the registered types are ever built from a file, and every write replaces the file atomically.
class BinarySerializer {
public:
    // False, with the reason in `error`, when the graph could not be encoded or the file not written;
    // the old file is then untouched.
    static bool Serialize(const std::any& obj, const std::string& fileName, std::string* error = nullptr);
    static DeserializeResult Deserialize(const std::string& fileName);
};

}  // namespace HyperFramework::PlayerData
