#include "game/ui/WaveIndicator.h"

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UIEventServices.h"

namespace Gorvane::UI {

void WaveIndicator::Awake() {
    _instance = this;
    if (_hideAnchor) transform().SetPosition(_hideAnchor->position());
}

void WaveIndicator::OnEnable() {
    UIEventServices::OnLevelLose += engine::Delegate<void()>(this, &WaveIndicator::Hide);
}

void WaveIndicator::OnDisable() {
    UIEventServices::OnLevelLose -= engine::Delegate<void()>(this, &WaveIndicator::Hide);
}

void WaveIndicator::SetStartAllEnemiesCount(int count) {
    _allEnemies = count;
    UpdateView();
}

void WaveIndicator::SetAddedEnemies() {
    ++_allEnemies;
    UpdateView();
}

void WaveIndicator::OnEnemyDeath() {
    ++_deathEnemies;
    UpdateView();
}

void WaveIndicator::UpdateView() {
    if (!_front) return;
    const float ratio = Ratio();
    // Every enemy of the zone is down: decided on the counts, which a float ratio may miss.
    const bool cleared = _allEnemies > 0 && _deathEnemies == _allEnemies;
    _fill.Kill();
    _filling = true;
    const engine::Ptr<WaveIndicator> self(this);
    _fill = engine::TweenFillAmount(*_front, ratio, kFillTime)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, cleared] {
                    if (!self) return;
                    self->_filling = false;
                    if (cleared && self->_fx) self->_fx->Play();
                });
}

void WaveIndicator::Show() {
    ResetFill();
    if (!_showAnchor) return;
    engine::Transform& t = transform();
    const engine::Vector3 at = _showAnchor->position();
    _move.Kill();
    _move = engine::Tweens::Sequence()
                .Append(engine::TweenMove(t, at - engine::Vec3::up * kBounce, 0.25f))
                .Append(engine::TweenMove(t, at + engine::Vec3::up * kBounce, 0.125f))
                .Append(engine::TweenMove(t, at, 0.115f));
}

void WaveIndicator::Hide() {
    if (!_showAnchor || !_hideAnchor) {
        ResetFill();
        return;
    }
    engine::Transform& t = transform();
    const engine::Vector3 at = _showAnchor->position();
    const engine::Ptr<WaveIndicator> self(this);
    _move.Kill();
    _move = engine::Tweens::Sequence()
                .AppendInterval(1)
                .Append(engine::TweenMove(t, at + engine::Vec3::up * kBounce, 0.125f))
                .Append(engine::TweenMove(t, at - engine::Vec3::up * kBounce, 0.115f))
                .Append(engine::TweenMove(t, _hideAnchor->position(), 0.25f))
                .AppendCallback([self] {
                    if (self) self->ResetFill();
                });
}

float WaveIndicator::Ratio() const {
    // A zone without enemies shows an empty bar.
    return _allEnemies > 0 ? static_cast<float>(_deathEnemies) / static_cast<float>(_allEnemies) : 0.0f;
}

void WaveIndicator::ResetFill() {
    _fill.Kill();
    _filling = false;
    if (_front) _front->SetFillAmount(0);
    _deathEnemies = 0;
}

}  // namespace Gorvane::UI
