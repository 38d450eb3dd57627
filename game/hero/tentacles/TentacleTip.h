#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace Gorvane::Unit::MainHero::Tentacle {

class Tentacle;

// The sensor at the end of a tentacle's chain: once ready, the first eatable person its trigger touches
// is taken by the tentacle, unless the tentacle is busy eating.
class TentacleTip final : public engine::Behaviour {
public:
    void Init(engine::Ptr<Tentacle> tentacle) { _tentacle = tentacle; }

    void Update() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;

    bool IsReady() const { return _isReady; }
    void SetIsReady(bool ready) { _isReady = ready; }
    const engine::Ptr<Tentacle>& GetTentacle() const { return _tentacle; }

private:
    engine::Ptr<Tentacle> _tentacle;
    bool _isReady = false;
};

}  // namespace Gorvane::Unit::MainHero::Tentacle
