#pragma once
// Shared fixture of the screen, overlay and reward panel tests: every type registered, the economy
// replaced by a recorder, templates spawned from the repository's data.
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Selectable.h"
#include "foundation/EComponent.h"
#include "foundation/observer/ChangedEventHandler.h"
#include "foundation/observer/ERespond.h"
#include "framework/screens/ScreensTypes.h"
#include "game/GameTypes.h"
#include "game/ui/LevelWinnings.h"
#include "tests/support/EngineTest.h"

namespace screens_test {

// Every call into the economy and the UI hub, in order, beside the screens' own events.
class RecordingWinnings final : public Gorvane::UI::LevelWinnings::Backend {
public:
    explicit RecordingWinnings(std::vector<std::string>& log) : _calls(log) {}
    float LevelCoins() override { return levelCoins; }
    float SkipDelay() override { return delay; }
    void SavePlayerKeys() override { _calls.push_back("SavePlayerKeys"); }
    void ClearLevelCoins() override { _calls.push_back("ClearLevelCoins"); }
    void AddTempToTokens() override { _calls.push_back("AddTempToTokens"); }
    void AddCoins(float count, bool update, bool save) override {
        _calls.push_back(fmt::format("AddCoins {} {} {}", count, update, save));
    }
    void CallOnNextLevel() override { _calls.push_back("OnNextLevel"); }
    // Announcing the balance moves no money: counted apart from the call log.
    void UpdatePlayerBank() override { ++bankUpdates; }
    std::vector<engine::Ptr<Gorvane::Merge::GridToken>> GetGridTokens() override {
        return std::exchange(gridTokens, {});
    }
    std::vector<engine::Ptr<Gorvane::Merge::BodyItem>> GetBodyItems() override {
        return std::exchange(bodyItems, {});
    }

    float levelCoins = 0;
    float delay = 0;
    int bankUpdates = 0;
    std::vector<engine::Ptr<Gorvane::Merge::GridToken>> gridTokens;
    std::vector<engine::Ptr<Gorvane::Merge::BodyItem>> bodyItems;

private:
    std::vector<std::string>& _calls;
};

class ScreensTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes();
        HyperFramework::UIScreens::RegisterScreensTypes();
        Gorvane::UI::LevelWinnings::SetBackend(&_winnings);
    }
    void TearDown() override {
        Gorvane::UI::LevelWinnings::SetBackend(nullptr);
        EngineTest::TearDown();
    }

    // A live copy of the template at `path`, and its component T.
    template <class T>
    engine::Ptr<T> Spawn(const std::string& path) {
        auto prototype = engine::Resources::Load<engine::GameObject>(path);
        if (!prototype) return {};
        auto go = engine::Instantiate(prototype);
        return go ? go->GetComponent<T>() : engine::Ptr<T>();
    }
    template <class T>
    static engine::Ptr<T> Part(const engine::Component& root, std::string_view path) {
        auto t = root.transform().Find(path);
        return t ? t->gameObject().GetComponent<T>() : engine::Ptr<T>();
    }
    static engine::Ptr<engine::GameObject> Object(const engine::Component& root, std::string_view path) {
        auto t = root.transform().Find(path);
        return t ? engine::Ptr<engine::GameObject>(&t->gameObject()) : engine::Ptr<engine::GameObject>();
    }

    // Records the screen's Process_End_Finish events into the same log as the economy calls.
    void Listen(EComponent& screen) {
        screen.AddEventListener(Tolvic::Observer::ChangedEventHandler(
            [this](engine::Ptr<EComponent>, const Tolvic::Observer::ERespond& e) {
                if (!e.Is(DispatchedType::Process_End_Finish)) return;
                if (const auto* choice = e.DataAs<std::int32_t>())
                    _calls.push_back(fmt::format("Finish {}", *choice));
                else
                    _calls.push_back(e.Data().has_value() ? "Finish ?" : "Finish null");
            }));
    }
    // A player's tap: a hidden or disabled button takes none.
    static void Tap(engine::Button& button) {
        if (button.isActiveAndEnabled()) button.Press();
    }
    static std::vector<std::any> Level(std::int32_t n) { return {std::any(n)}; }
    // Steps the clock in 60 Hz frames for about `seconds`.
    void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    std::vector<std::string> _calls;
    RecordingWinnings _winnings{_calls};
};

}  // namespace screens_test
