// UI costs: a HUD-sized canvas of 300 elements with 50 fades running, its frame against the same fades
// by hand, the frame of larger canvases whose panels come and go (the cost per element must not grow
// with the element count), the pointer hit test against a scan of the same rectangles, and heap
// allocations in a steady frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/AllocCounter.h"
#include "bench/BenchTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Rect.h"
#include "engine/tween/Ease.h"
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
constexpr float kFadeEnd = 0.2f, kFadeDuration = 0.5f;
constexpr int kLargeSmall = 2000, kLargeBig = 16000;

struct Hud {
    std::unique_ptr<engine::Engine> engine;
    std::vector<engine::GameObject*> elements;
    std::vector<engine::Graphic*> faded;
    std::vector<engine::Vector2> probes;
    std::vector<engine::Rect> rects;  // the same rectangles in screen pixels, for the reference
};

// `elements` in rows of ten, one fade in every `elements / fades`, each with an image, a label or a
// button; `fades` 0 builds the canvas only (for a hand-made reference).
Hud MakeHud(int elements, int fades, bool tweens = true) {
    engine::Debug::SetEcho(false);
    Hud hud;
    hud.engine = std::make_unique<engine::Engine>(engine::EngineConfig{});
    auto canvas = engine::GameObject::Create("HUD")->AddComponent<engine::Canvas>();
    std::vector<engine::Graphic*> graphics;
    for (int i = 0; i < elements; ++i) {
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
        hud.elements.push_back(go.get());
        hud.rects.push_back(engine::Rect(540 + x - 45, 960 + y - 25, 90, 50));
    }
    const int every = fades > 0 ? elements / fades : 0;
    for (int i = 0; i < fades; ++i) {
        engine::Graphic* g = graphics[static_cast<std::size_t>(i * every)];
        hud.faded.push_back(g);
        if (tweens) engine::TweenFade(*g, kFadeEnd, kFadeDuration).SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < kProbes; ++i)
        hud.probes.push_back({static_cast<float>((i * 97) % 1080), static_cast<float>((i * 389) % 1920)});
    for (int i = 0; i < 10; ++i)
        hud.engine->Step(kFrame);
    return hud;
}

void BM_UiFrame(benchmark::State& state) {
    Hud hud = MakeHud(kElements, kFades);
    for (auto _ : state)
        hud.engine->Step(kFrame);
}
BENCHMARK(BM_UiFrame);

// The reference: the frame's work by hand. The canvas and its elements do not change, so the only work
// is the 50 yoyo fades: the same ease and values written to the same graphics.
void BM_UiFrameByHand(benchmark::State& state) {
    Hud hud = MakeHud(kElements, kFades, false);
    struct Fade {
        engine::Graphic* g;
        float start, elapsed;
    };
    std::vector<Fade> fades;
    for (engine::Graphic* g : hud.faded)
        fades.push_back({g, g->alpha(), 0});
    for (auto _ : state) {
        for (Fade& f : fades) {
            f.elapsed += kFrame;
            // Yoyo: even plays go out, odd plays come back.
            const float loops = std::floor(f.elapsed / kFadeDuration);
            float t = (f.elapsed - loops * kFadeDuration) / kFadeDuration;
            if (static_cast<long>(loops) % 2 == 1) t = 1 - t;
            f.g->SetAlpha(f.start + (kFadeEnd - f.start) * engine::EaseValue(engine::kDefaultEase, t));
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UiFrameByHand);

// Larger canvases of the same make-up where panels come and go: each frame one element in a hundred is
// hidden, or shown again when it was hidden the frame before. No fades, so the frame is the work that
// grows with the canvas; what an element costs must not grow with the count of elements beside it.
void BM_UiFrameLarge(benchmark::State& state) {
    constexpr int kEvery = 100;
    const int elements = static_cast<int>(state.range(0));
    Hud hud = MakeHud(elements, 0);
    bool shown = true;
    for (auto _ : state) {
        shown = !shown;
        for (int i = 0; i < elements; i += kEvery)
            hud.elements[static_cast<std::size_t>(i)]->SetActive(shown);
        hud.engine->Step(kFrame);
    }
}
BENCHMARK(BM_UiFrameLarge)->Arg(kLargeSmall)->Arg(kLargeBig)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    Hud hud = MakeHud(kElements, kFades);
    engine::UiSystem& ui = engine::UiSystem::Instance();
    for (auto _ : state)
        for (const engine::Vector2& p : hud.probes)
            benchmark::DoNotOptimize(ui.Raycast(p));
}
BENCHMARK(BM_HitTest);

// The reference: the same points against the same rectangles, as a flat list.
void BM_PlainRectScan(benchmark::State& state) {
    Hud hud = MakeHud(kElements, kFades);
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
    Hud hud = MakeHud(kElements, kFades);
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
    bench::Compare("ui-frame", "BM_UiFrame", 1, "BM_UiFrameByHand", 1);
    // The large canvas against eight small ones: 1 means the cost per element did not grow.
    bench::Compare("ui-frame-16000", "BM_UiFrameLarge/16000", 1, "BM_UiFrameLarge/2000", 1.0 / 8);
    bench::Compare("ui-hit-test", "BM_HitTest", kProbes, "BM_PlainRectScan", kProbes);
    bench::Allocs("ui-frame", "BM_AllocsUiFrame", "allocs_per_frame");
    return bench::RunAndReport(argc, argv);
}
