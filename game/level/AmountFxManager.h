#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

class AmountFx;

// The hero's pool of rising amount texts. It only grows: a text is made when every one is in use.
class AmountFxManager : public engine::Behaviour {
public:
    void Show(float value, int spriteIndex, int difficultyIndex);
    // The first free text, back at the manager's place; empty when all are in use.
    engine::Ptr<AmountFx> GetObject();
    engine::Ptr<AmountFx> Create();

    const std::vector<engine::Ptr<AmountFx>>& Pool() const { return _fxPool; }

    template <class V>
    void Fields(V& v) {
        v("_origin", _origin);
    }

private:
    engine::Ptr<AmountFx> _origin;
    std::vector<engine::Ptr<AmountFx>> _fxPool;
};
