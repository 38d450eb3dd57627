/*
 * Lends spawn markers to enemies and takes them back. GetIndicator removes a marker from the free
 * list, so it is not lent again until ReturnIndicator appends it. A second list records the
 * markers made here and is only appended to.
 */
#include "game/level/WorldCanvas.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/Enemy.h"
#include "game/level/EnemyIndicator.h"

namespace Gorvane::Level {

void WorldCanvas::Awake() {
    // The last canvas to wake becomes the shared instance.
    _instance = this;
}

engine::Ptr<EnemyIndicator> WorldCanvas::GetIndicator() {
    // Markers destroyed while free are dropped first, so the front one taken below is a live one.
    std::erase_if(_indicators, [](const engine::Ptr<EnemyIndicator>& marker) { return marker == nullptr; });
    if (_indicators.empty()) return CreateNewIndicator();
    const engine::Ptr<EnemyIndicator> marker = _indicators.front();
    _indicators.erase(_indicators.begin());
    return marker;
}

void WorldCanvas::ReturnIndicator(engine::Ptr<EnemyIndicator> indicator) {
    // A marker handed back twice would go to two enemies at once.
    if (!indicator || std::find(_indicators.begin(), _indicators.end(), indicator) != _indicators.end())
        return;
    _indicators.push_back(indicator);
}

engine::Ptr<EnemyIndicator> WorldCanvas::CreateNewIndicator() {
    if (!_originIndicator) {
        engine::Debug::LogWarning("WorldCanvas '{}': no marker template", name());
        return nullptr;
    }
    const engine::Ptr<EnemyIndicator> marker =
        engine::Instantiate(_originIndicator, engine::Ptr<engine::Transform>(&transform()));
    if (!marker) return nullptr;
    marker->Init(this);
    // Not added to the free list: the marker goes straight to the caller and becomes free only
    // when returned.
    _creatingIndicators.push_back(marker);
    return marker;
}

void WorldCanvas::CreateIndicator(engine::Ptr<Unit::Characters::Enemy> enemy) {
    // The enemy is handed null when no marker could be made.
    if (enemy) enemy->SetIndicator(GetIndicator());
}

}  // namespace Gorvane::Level
