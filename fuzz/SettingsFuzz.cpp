// The stored-settings loader over any file content.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/PlayerPrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::map<std::string, engine::PlayerPrefsStore::Value, std::less<>> values;
    std::string error;
    const bool clean =
        engine::PlayerPrefsStore::Parse({reinterpret_cast<const char*>(data), size}, values, error);
    if (!clean && error.empty()) __builtin_trap();  // every rejection says why
    return 0;
}
