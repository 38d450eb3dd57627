#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Reflect.h"
#include "foundation/observer/ChangedEventHandler.h"

namespace engine {
class MeshRenderer;
class Routine;
class TextRenderer;
}  // namespace engine

namespace Gorvane::Unit {

class AUnit;

// What a unit tells its number badge.
ENGINE_ENUM(PostType, std::int32_t, ValueUp = 0, ValueDown = 1)

// A number badge over a unit, fed by the unit's observer events: a PostData pack of ValueUp and an
// amount adds the amount, ValueDown clears it. Its mesh shows the danger colour until it is marked safe.
class UnitIndex : public engine::Behaviour {
public:
    static constexpr const char* kColorProperty = "_BaseColor";

    void Init(int startValue, engine::Ptr<AUnit> unit);
    void ChangeValue(int value);
    void Show(bool show);
    void UpdateState(bool safe);
    void ReturnCurrentValue() {}
    // Counts the shown value from start to end, each frame's value rounded half to even.
    void SmoothValue(int start, int end, float duration);

    int Value() const { return _value; }

    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_isPlayer", _isPlayer);
        v("_indexText", _indexText);
        v("_meshRenderer", _meshRenderer);
        v("_playerColor", _playerColor);
        v("_enemyDangerColor", _enemyDangerColor);
        v("_enemySafetyColor", _enemySafetyColor);
        v("_value", _value);
        v("_unit", _unit);
        v("_safe", _safe);
    }

private:
    Tolvic::Observer::ChangedEventHandler Listener();
    void OnUnitEvent(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);
    void ShowValue(int value);
    engine::Routine Smooth(int start, int end, float duration);

    bool _isPlayer = false;
    engine::Ptr<engine::TextRenderer> _indexText;
    engine::Ptr<engine::MeshRenderer> _meshRenderer;
    engine::Color _playerColor = engine::Color::White();
    engine::Color _enemyDangerColor = engine::Color::Red();
    engine::Color _enemySafetyColor = engine::Color::Green();
    int _value = 0;
    engine::Ptr<AUnit> _unit;
    bool _safe = false;
};

}  // namespace Gorvane::Unit
