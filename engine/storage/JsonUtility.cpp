/*
 * Logs why reading a record from JSON failed, naming "record" when the source is empty.
 */
#include "engine/storage/JsonUtility.h"

#include "engine/core/Debug.h"

namespace engine {

void JsonUtility::Warn(std::string_view source, std::string_view error) {
    Debug::LogWarning("JsonUtility: {0}: {1}", source.empty() ? std::string_view("record") : source, error);
}

}  // namespace engine
