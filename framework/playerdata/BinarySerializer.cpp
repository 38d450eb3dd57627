/*
 * Moves one boxed object graph between memory and a file, reporting failures as values with a
 * reason. Writing encodes to memory first and touches the file only afterwards; reading sorts the
 * outcome into missing, empty, corrupt or success.
 */
#include "framework/playerdata/BinarySerializer.h"

#include <cstdint>
#include <vector>

#include "engine/storage/FileSystem.h"
#include "engine/storage/ObjectGraph.h"

namespace HyperFramework::PlayerData {

bool BinarySerializer::Serialize(const std::any& obj, const std::string& fileName, std::string* error) {
    std::vector<std::uint8_t> bytes;
    std::string reason;
    // An encoding failure returns before the file is opened for writing, so the previous save
    // stays as it was.
    if (!engine::ObjectGraph::Serialize(obj, bytes, &reason)) {
        if (error) *error = reason;
        return false;
    }
    if (!engine::File::WriteAllBytes(fileName, bytes)) {
        if (error) *error = engine::File::lastError();
        return false;
    }
    return true;
}

DeserializeResult BinarySerializer::Deserialize(const std::string& fileName) {
    DeserializeResult result;
    if (!engine::File::Occupied(fileName)) return result;  // FileNotFound
    // Anything else at the name (a folder, a link, a pipe) fails the read below with its reason.
    if (engine::File::Length(fileName) == 0) {
        result.Type = DeserializeResultType::FileEmpty;
        return result;
    }
    // Set ahead of the read so that both failure returns below report Corrupt; only a decoded
    // graph turns it into Success.
    result.Type = DeserializeResultType::Corrupt;
    const auto bytes = engine::File::ReadAllBytes(fileName);
    if (!bytes) {
        result.Error = engine::File::lastError();
        return result;
    }
    std::any graph;
    if (!engine::ObjectGraph::Deserialize(*bytes, graph, &result.Error)) return result;
    result.Type = DeserializeResultType::Success;
    result.Data = std::move(graph);
    return result;
}

}  // namespace HyperFramework::PlayerData
