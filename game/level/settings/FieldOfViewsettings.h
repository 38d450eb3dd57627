#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Gorvane::Settings {

// Tuning asset of the enemies' view cone, held by the game parameter database.
class FieldOfViewsettings : public engine::Object {
public:
    // The "С" of this name is the Cyrillic capital Es (U+0421), as the stored data spells it.
    const engine::Color& DangerousСolor() const { return _dangerousСolor; }
    const engine::Color& SafeColor() const { return _safeColor; }
    float ViewRadius() const { return _viewRadius; }
    float ViewAngle() const { return _viewAngle; }

    template <class V>
    void Fields(V& v) {
        v("_dangerous\u0421olor", _dangerousСolor);
        v("_safeColor", _safeColor);
        v("_viewRadius", _viewRadius);
        v("_viewAngle", _viewAngle);
    }

private:
    engine::Color _dangerousСolor = engine::Color::Red();
    engine::Color _safeColor = engine::Color::Green();
    float _viewRadius = 0;
    float _viewAngle = 0;
};

}  // namespace Gorvane::Settings
