#pragma once
#include "engine/core/Ptr.h"
#include "engine/core/RoutineHandle.h"
#include "engine/routine/Routine.h"
#include "foundation/EComponent.h"
#include "game/services/ServicesForward.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Gorvane::Level {
class LevelManager;
}  // namespace Gorvane::Level

namespace Gorvane::UI {

// A bar of enemies eaten out of a start count: "n/total" and a fill that follows it.
class ProgressBar : public EComponent {
public:
    static constexpr float kFillSeconds = 0.35f;

    // Listens to the manager: each of its GetData events counts one more.
    void Init(engine::Ptr<Level::LevelManager> manager);
    void CreateIcons();
    void Hide(engine::Ptr<Unit::MainHero::PlayerHero> hero);
    float Ratio() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        v("_frontProgressBar", _frontProgressBar);
        v("_progressText", _progressText);
        v("_startCount", _startCount);
    }

private:
    void Attach(bool attach);
    void OnLevelEvent(engine::Ptr<EComponent> sender, const Tolvic::Observer::ERespond& e);
    void StopListening();
    void RestartFill();
    engine::Routine Fill();

    engine::Ptr<engine::Image> _frontProgressBar;
    engine::Ptr<engine::Text> _progressText;
    engine::Ptr<Level::LevelManager> _levelManager;
    int _startCount = 0;
    int _enemiesCount = 0;
    float _currentFillingBar = 0;
    engine::RoutineHandle _fill{};
};

}  // namespace Gorvane::UI
