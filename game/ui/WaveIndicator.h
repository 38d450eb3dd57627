#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Gorvane::UI {

// The HUD bar of a zone's defeated enemies. The zone and its waves call it through Instance().
class WaveIndicator : public engine::Behaviour {
public:
    static constexpr float kFillTime = 0.15f;
    static constexpr float kBounce = 20;

    static engine::Ptr<WaveIndicator> Instance() { return _instance; }

    void SetStartAllEnemiesCount(int count);
    // An enemy joined a wave after the start.
    void SetAddedEnemies();
    void OnEnemyDeath();
    void UpdateView();
    void Show();
    void Hide();

    int AllEnemies() const { return _allEnemies; }
    int DeathEnemies() const { return _deathEnemies; }
    const engine::Ptr<engine::Image>& Front() const { return _front; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_hideAnchor", _hideAnchor);
        v("_showAnchor", _showAnchor);
        v("_back", _back);
        v("_front", _front);
        v("_cup", _cup);
        v("_fx", _fx);
    }

private:
    float Ratio() const;
    void ResetFill();

    static inline engine::Ptr<WaveIndicator> _instance;

    engine::Ptr<engine::Transform> _hideAnchor;
    engine::Ptr<engine::Transform> _showAnchor;
    engine::Ptr<engine::Image> _back;
    engine::Ptr<engine::Image> _front;
    engine::Ptr<engine::Image> _cup;
    engine::Ptr<engine::ParticleSystem> _fx;
    int _allEnemies = 0;
    int _deathEnemies = 0;
    bool _filling = false;
    engine::Tween _fill;
    engine::Tween _move;
};

}  // namespace Gorvane::UI
