#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Image;
}  // namespace engine

// One slot of the level progress bar.
class LevelIndicator : public engine::Behaviour {
public:
    virtual void Init() {}
};

// A plain slot: completed, next or boss.
class DefaultIndicator : public LevelIndicator {};

// The slot of the level being played: its back pulses between two colours while it exists.
class CurrentIndicator : public LevelIndicator {
public:
    void Init() override;
    void ToEndColor();
    void ToStartColor();

    template <class V>
    void Fields(V& v) {
        v("_back", _back);
        v("_startColor", _startColor);
        v("_endColor", _endColor);
    }

private:
    void TweenBack(const engine::Color& to, void (CurrentIndicator::*next)());

    engine::Ptr<engine::Image> _back;
    engine::Color _startColor = engine::Color::White();
    engine::Color _endColor = engine::Color::White();
};
