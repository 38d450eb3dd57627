/*
 * Reads the multiplier of each cell the arrow's trigger enters, keeps it as the current value and
 * sends it to the scaler as a float. Colliders without a CellScaler leave the last value standing.
 */
#include "game/ui/win/ArrowScaler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/ui/Scaler.h"
#include "game/ui/win/CellScaler.h"

namespace Gorvane::UI {

void ArrowScaler::Init(Scaler& scaler) {
    _scaler = engine::Ptr<Scaler>(&scaler);
}

void ArrowScaler::OnTriggerEnter2D(engine::Ptr<engine::Collider2D> other) {
    if (!other) return;
    const engine::Ptr<CellScaler> cell = other->gameObject().GetComponent<CellScaler>();
    if (!cell) return;
    _currentValue = cell->GetValue();
    if (_scaler) _scaler->UpdateValue(static_cast<float>(_currentValue));
}

}  // namespace Gorvane::UI
