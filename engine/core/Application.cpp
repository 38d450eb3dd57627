/*
 * Static front to the current Engine. Each call checks Engine::Exists() first, so without an
 * engine the getters return defaults and the setters do nothing. Focus and pause are flags on the
 * engine's clock, and a change to either is also dispatched to the world.
 */
#include "engine/core/Application.h"

#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"

namespace engine {

int Application::targetFrameRate() {
    return Engine::Exists() ? Engine::Current().clock().targetFrameRate : -1;
}
void Application::SetTargetFrameRate(int fps) {
    if (Engine::Exists()) Engine::Current().clock().targetFrameRate = fps;
}

const std::filesystem::path& Application::persistentDataPath() {
    // Static because the function returns a reference, which must outlive the call.
    static const std::filesystem::path empty;
    if (!Engine::Exists()) return empty;
    const auto& p = Engine::Current().config().persistentDir;
    std::error_code ec;
    // The error_code overloads report failure without throwing, so the path is returned even if
    // the folder could not be created.
    if (!p.empty() && !std::filesystem::exists(p, ec)) std::filesystem::create_directories(p, ec);
    return p;
}

const std::filesystem::path& Application::dataPath() {
    static const std::filesystem::path empty;
    return Engine::Exists() ? Engine::Current().config().dataDir : empty;
}

void Application::Quit() {
    if (Engine::Exists()) Engine::Current().Quit();
}
void Application::Quit(int exitCode) {
    if (!Engine::Exists()) return;
    // Stored before quitting is requested, so the code is in place when the request is seen.
    Engine::Current().SetExitCode(exitCode);
    Engine::Current().Quit();
}
bool Application::isQuitting() {
    return Engine::Exists() && Engine::Current().quitRequested();
}
bool Application::isFocused() {
    return !Engine::Exists() || Engine::Current().clock().focused;
}
bool Application::isPaused() {
    return Engine::Exists() && Engine::Current().clock().paused;
}

void Application::SetFocus(bool focused) {
    // Repeating the current state returns early, so behaviours are told only of real changes.
    if (!Engine::Exists() || Engine::Current().clock().focused == focused) return;
    // Set before the dispatch, so a hook that asks isFocused() gets the new value.
    Engine::Current().clock().focused = focused;
    Engine::Current().world().DispatchApplicationFocus(focused);
}

void Application::SetPause(bool paused) {
    if (!Engine::Exists() || Engine::Current().clock().paused == paused) return;
    Engine::Current().clock().paused = paused;
    Engine::Current().world().DispatchApplicationPause(paused);
}

Event<>& Application::quitting() {
    static Event<> detached;  // no engine: listeners go nowhere
    return Engine::Exists() ? Engine::Current().quitting : detached;
}

}  // namespace engine
