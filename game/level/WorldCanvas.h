#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::Characters {
class Enemy;
}  // namespace Gorvane::Unit::Characters

namespace Gorvane::Level {

class EnemyIndicator;

// The level's flat world-space canvas and its pool of spawn markers. The canvas lies on the floor with
// its local x and y along the world x and z.
class WorldCanvas : public engine::Behaviour {
public:
    static engine::Ptr<WorldCanvas> Instance() { return _instance; }

    // A free marker, or a new one when none is free.
    engine::Ptr<EnemyIndicator> GetIndicator();
    void ReturnIndicator(engine::Ptr<EnemyIndicator> indicator);
    engine::Ptr<EnemyIndicator> CreateNewIndicator();
    void CreateIndicator(engine::Ptr<Unit::Characters::Enemy> enemy);

    const std::vector<engine::Ptr<EnemyIndicator>>& FreeIndicators() const { return _indicators; }
    const std::vector<engine::Ptr<EnemyIndicator>>& CreatedIndicators() const { return _creatingIndicators; }

    void Awake() override;

    template <class V>
    void Fields(V& v) {
        v("_originIndicator", _originIndicator);
    }

private:
    static inline engine::Ptr<WorldCanvas> _instance;

    engine::Ptr<EnemyIndicator> _originIndicator;
    std::vector<engine::Ptr<EnemyIndicator>> _indicators;
    std::vector<engine::Ptr<EnemyIndicator>> _creatingIndicators;
};

}  // namespace Gorvane::Level
