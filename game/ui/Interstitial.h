#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Text;
}  // namespace engine

// The countdown label shown before an interstitial advert.
class Interstitial : public engine::Behaviour {
public:
    void ShowInfo(const std::string& mess);

    template <class V>
    void Fields(V& v) {
        v("_countDown", _countDown);
    }

private:
    engine::Ptr<engine::Text> _countDown;
};
