#include "framework/hyperutils/Utilities.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/core/Debug.h"
#include "engine/core/Objects.h"

namespace HyperUtils {

engine::Routine Utilities::Wait(float seconds) {
    // A zero wait still lets the frame end: the call happens a frame later, never at once.
    if (seconds <= 0) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await engine::WaitForSeconds(seconds);
}

engine::Routine Utilities::SecondsMethod(float seconds, std::function<void()> action) {
    co_await Wait(seconds);
    if (action) action();
}

engine::Routine Utilities::FramedMethod(std::function<void()> action) {
    co_await engine::EndOfFrame();
    if (action) action();
}

engine::Routine Utilities::N_FramedMethod(int frameSkip, std::function<void()> action) {
    const int frames = std::max(1, frameSkip);
    for (int i = 0; i < frames; ++i)
        co_await engine::EndOfFrame();
    if (action) action();
}

std::string Utilities::RemoveWhitespace(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    for (char c : input)
        if (!std::isspace(static_cast<unsigned char>(c))) out.push_back(c);
    return out;
}

std::vector<std::string> Utilities::SplitString(std::string_view source, std::string_view splitter) {
    std::vector<std::string> parts;
    if (splitter.empty()) {
        if (!source.empty()) parts.emplace_back(source);
        return parts;
    }
    std::size_t start = 0;
    while (start <= source.size()) {
        const std::size_t at = source.find(splitter, start);
        const std::size_t end = at == std::string_view::npos ? source.size() : at;
        if (end > start) parts.emplace_back(source.substr(start, end - start));
        if (at == std::string_view::npos) break;
        start = at + splitter.size();
    }
    return parts;
}

std::string Utilities::GenerateRandomString(int size) {
    static constexpr std::string_view kChars = "qwertyuiopasdfghjklzxcvbnm1234567890_";
    std::string out;
    for (int i = 0; i < size; ++i)
        out.push_back(
            kChars[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kChars.size())))]);
    return out;
}

engine::Color Utilities::ConvertColor(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

void Utilities::SetPosition(engine::Transform& transform, float x, float y, float z, bool local) {
    if (local)
        transform.SetLocalPosition({x, y, z});
    else
        transform.SetPosition({x, y, z});
}

namespace {
template <int Axis>
void SetAxis(engine::Transform& t, float value, bool local) {
    engine::Vector3 p = local ? t.localPosition() : t.position();
    p[Axis] = value;
    if (local)
        t.SetLocalPosition(p);
    else
        t.SetPosition(p);
}
}  // namespace

void Utilities::SetXPosition(engine::Transform& t, float value, bool local) {
    SetAxis<0>(t, value, local);
}
void Utilities::SetYPosition(engine::Transform& t, float value, bool local) {
    SetAxis<1>(t, value, local);
}
void Utilities::SetZPosition(engine::Transform& t, float value, bool local) {
    SetAxis<2>(t, value, local);
}

void Utilities::ClearContainer(engine::Transform& container) {
    for (engine::Transform* child : container.children())
        engine::Destroy(&child->gameObject());
}

void Utilities::SetLayerRecursively(engine::GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (engine::Transform* child : object->transform().children())
        SetLayerRecursively(&child->gameObject(), layer);
}

void Utilities::ActivateGoRecursively(engine::GameObject* object, bool active) {
    if (!object) return;
    object->SetActive(active);
    for (engine::Transform* child : object->transform().children())
        ActivateGoRecursively(&child->gameObject(), active);
}

float Utilities::CalculateDistanceByAspect(engine::Vector2 screenSize, engine::Vector2 minMaxPosY) {
    return minMaxPosY.x +
           (screenSize.x / screenSize.y - 1.3333334f) * (minMaxPosY.y - minMaxPosY.x) / 0.44444445f;
}

void Utilities::ShowExecutionTime(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    if (action) action();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    engine::Debug::Log("Execution time: {0}", elapsed.count());
}

}  // namespace HyperUtils
