#pragma once
#include "engine/core/Ptr.h"
#include "game/hero/spells/AAdditionalSpell.h"

namespace engine {
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero {

class PlayerBullet;

// A spell for trying the laser bullet out: one bullet a second, homing on the enemy that woke it.
class TestSpell final : public AAdditionalSpell {
public:
    static constexpr float kShotPeriod = 1;

    void Activate(engine::Ptr<Characters::Enemy> enemy) override;
    void Diactivate() override;

    bool IsActive() const { return _activate; }

    template <class V>
    void Fields(V& v) {
        AAdditionalSpell::Fields(v);
        v("bullet", bullet);
    }

private:
    engine::Routine Shot(engine::Ptr<Characters::Enemy> enemy);

    engine::Ptr<PlayerBullet> bullet;
    bool _activate = false;
};

}  // namespace Gorvane::Unit::MainHero
