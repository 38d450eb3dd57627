// UI costs: a HUD-sized canvas of 300 elements with 50 fades running, its frame, the pointer hit
// test, and heap allocations in a steady frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTweens.h"

namespace {

constexpr int kElements = 300;
constexpr int kFades = 50;
constexpr int kProbes = 64;
constexpr float kFrame = 1.0f / 60.0f;

struct Hud {
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::Vector2> probes;
    std::vector<engine::Rect> rects;  // the same rectangles in screen pixels, for the reference
};

Hud MakeHud() {
    engine::Debug::SetEcho(false);
    Hud hud;
    hud.engine = std::make_unique<engine::Engine>(engine::EngineConfig{});
    auto canvas = engine::GameObject::Create("HUD")->AddComponent<engine::Canvas>();
    std::vector<engine::Graphic*> graphics;
    for (int i = 0; i < kElements; ++i) {
        // Panels of 10 x 3 cells in a grid over the screen, each with an image, a label or a button.
        auto go = engine::GameObject::Create("Element");
        go->transform().SetParent(engine::Ptr<engine::Transform>(&canvas->transform()), false);
        auto rt = go->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta({90, 50});
        const float x = static_cast<float>(i % 10) * 100 - 450, y = static_cast<float>(i / 10) * 60 - 900;
        rt->SetAnchoredPosition({x, y});
        engine::Graphic* g = nullptr;
        if (i % 3 == 0) {
            g = go->AddComponent<engine::Image>().get();
        } else if (i % 3 == 1) {
            auto t = go->AddComponent<engine::Text>();
            t->SetText("<sprite=0> 150");
            g = t.get();
        } else {
            g = go->AddComponent<engine::Image>().get();
            go->AddComponent<engine::Button>()->onClick().AddListener([] {});
        }
        graphics.push_back(g);
        hud.rects.push_back(engine::Rect(540 + x - 45, 960 + y - 25, 90, 50));
    }
    for (int i = 0; i < kFades; ++i)
        engine::TweenFade(*graphics[static_cast<std::size_t>(i * 6)], 0.2f, 0.5f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    for (int i = 0; i < kProbes; ++i)
        hud.probes.push_back({static_cast<float>((i * 97) % 1080), static_cast<float>((i * 389) % 1920)});
    for (int i = 0; i < 10; ++i)
        hud.engine->Step(kFrame);
    return hud;
}

void BM_UiFrame(benchmark::State& state) {
    Hud hud = MakeHud();
    for (auto _ : state)
        hud.engine->Step(kFrame);
}
BENCHMARK(BM_UiFrame);

// The reference: one empty frame of the same engine without the HUD.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    auto e = std::make_unique<engine::Engine>(engine::EngineConfig{});
    for (auto _ : state)
        e->Step(kFrame);
}
BENCHMARK(BM_EmptyFrame);

void BM_HitTest(benchmark::State& state) {
    Hud hud = MakeHud();
    engine::UiSystem& ui = engine::UiSystem::Instance();
    for (auto _ : state)
        for (const engine::Vector2& p : hud.probes)
            benchmark::DoNotOptimize(ui.Raycast(p));
}
BENCHMARK(BM_HitTest);

// The reference: the same points against the same rectangles, as a flat list.
void BM_PlainRectScan(benchmark::State& state) {
    Hud hud = MakeHud();
    for (auto _ : state)
        for (const engine::Vector2& p : hud.probes) {
            const engine::Rect* hit = nullptr;
            for (const engine::Rect& r : hud.rects)
                if (r.Contains(p)) hit = &r;
            benchmark::DoNotOptimize(hit);
        }
}
BENCHMARK(BM_PlainRectScan);

void BM_AllocsUiFrame(benchmark::State& state) {
    Hud hud = MakeHud();
    engine::UiSystem& ui = engine::UiSystem::Instance();
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocationCount();
        hud.engine->Step(kFrame);
        for (const engine::Vector2& p : hud.probes)
            benchmark::DoNotOptimize(ui.Raycast(p));
        allocations += bench::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_AllocsUiFrame);

}  // namespace

int main(int argc, char** argv) {
    bench::Compare("ui-frame", "BM_UiFrame", 1, "BM_EmptyFrame", 1);
    bench::Compare("ui-hit-test", "BM_HitTest", kProbes, "BM_PlainRectScan", kProbes);
    bench::Allocs("ui-frame", "BM_AllocsUiFrame", "allocs_per_frame");
    return bench::RunAndReport(argc, argv);
}
