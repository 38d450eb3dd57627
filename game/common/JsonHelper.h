#pragma once
// JSON of an array as an object with one member, {"Items":[...]}, for writers that take records only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonUtility.h"

class JsonHelper {
public:
    JsonHelper() = delete;

    template <class T>
    struct Wrapper {
        std::vector<T> Items;

        template <class V>
        void Fields(V& v) {
            v("Items", Items);
        }
    };

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return engine::JsonUtility::ToJson(Wrapper<T>{array}, prettyPrint);
    }

    // The wrapped array; empty after one warning when the text is not such an object.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        auto wrapper = engine::JsonUtility::FromJson<Wrapper<T>>(json, "JsonHelper");
        return wrapper ? std::move(wrapper->Items) : std::vector<T>{};
    }
};
