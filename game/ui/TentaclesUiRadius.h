#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}  // namespace engine

// The tentacles' reach ring around the hero: it turns from the level's start and fades out at the
// player's first move.
class TentaclesUiRadius : public engine::Behaviour {
public:
    void Init() {}
    void Rotate();
    void Show();
    void Hide();
    void UpdateSize(float size);

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_fieldImage", _fieldImage);
    }

private:
    engine::Ptr<engine::Image> _fieldImage;
    engine::Tween _turn;
};
