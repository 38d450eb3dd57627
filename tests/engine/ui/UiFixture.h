#pragma once
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

// A portrait screen with helpers for canvases and elements placed from the canvas centre.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUiTypes();
        Screen::SetResolution(1080, 1920);
    }
    Ptr<Canvas> MakeCanvas(const char* name, int sortingOrder = 0) {
        auto c = GameObject::Create(name)->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        return c;
    }
    // An element of `size` whose centre sits `at` pixels from its parent's centre.
    Ptr<GameObject> MakeElement(const char* name, Ptr<GameObject> parent, Vector2 at, Vector2 size) {
        auto go = GameObject::Create(name);
        go->transform().SetParent(Ptr<Transform>(&parent->transform()), false);
        auto rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return go;
    }
    Ptr<GameObject> Root(const Ptr<Canvas>& c) { return Ptr<GameObject>(&c->gameObject()); }
    static Vector2 Center() { return {540, 960}; }
    UiSystem& ui() { return UiSystem::Instance(); }
};

}  // namespace engine::testing
