#pragma once
// The game scene's HUD from its template, with the hub events a test wants counted.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Tessik.h"
#include "game/ui/hud/UIProvider.h"
#include "tests/game/hero/UnitFixture.h"

namespace hud_test {

class HudTest : public hero_test::UnitTest {
protected:
    void SetUp() override {
        UnitTest::SetUp();
        hud = Spawn<Gorvane::UI::UIProvider>("UI/Hud/Hud");
        ASSERT_TRUE(hud);
    }
    template <class T>
    engine::Ptr<T> Hud(std::string_view path) const {
        return Part<T>(*hud, path);
    }
    engine::Ptr<engine::GameObject> HudObject(std::string_view path) const {
        const auto t = hud->transform().Find(path);
        return t ? engine::Ptr<engine::GameObject>(&t->gameObject()) : engine::Ptr<engine::GameObject>();
    }
    // The tracked SDK events of that name, in order.
    static std::vector<TessikEvent> Tracked(std::string_view name) {
        std::vector<TessikEvent> found;
        for (const TessikEvent& e : Tessik::trackedEvents())
            if (e.name == name) found.push_back(e);
        return found;
    }

    engine::Ptr<Gorvane::UI::UIProvider> hud;
};

}  // namespace hud_test
