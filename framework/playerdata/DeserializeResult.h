#pragma once
#include <any>
#include <cstdint>
#include <string>

namespace HyperFramework::PlayerData {

enum class DeserializeResultType : std::int32_t {
    FileNotFound = 0,
    FileEmpty = 1,
    Success = 2,
    // The file exists and is not empty but does not hold a readable record.
    Corrupt = 3,
};

struct DeserializeResult {
    DeserializeResultType Type = DeserializeResultType::FileNotFound;
    std::any Data;
    std::string Error;  // why a Corrupt file could not be read
};

}  // namespace HyperFramework::PlayerData
