#pragma once
#include <any>
#include <vector>

#include "engine/core/Ptr.h"
#include "foundation/EComponent.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace HyperFramework::UIScreens {

// A full-screen panel the sequencer shows between levels: one intro for all, a continue and a
// try-again button, and the player's choice reported as Process_End_Finish with a boxed int
// (1 continue, 0 try again).
class AScreen : public EComponent {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void Deactivate();
    virtual void NextlevelAfterReward();
    virtual void ShowFX() {}
    virtual void Activate(const std::vector<std::any>& parameters);

    template <class V>
    void Fields(V& v) {
        v("_title_rect", _title_rect);
        v("_smile_rect", _smile_rect);
        v("_btnsHolder_rect", _btnsHolder_rect);
        v("_bakcImg", _bakcImg);
        v("_continue_btn", _continue_btn);
        v("_tryAgain_btn", _tryAgain_btn);
    }

protected:
    void DispatchChoice(int choice);
    // The level's winnings are committed only when a won level is left.
    virtual void CommitLevelWinnings() {}

    engine::Ptr<engine::RectTransform> _title_rect;
    engine::Ptr<engine::RectTransform> _smile_rect;
    engine::Ptr<engine::RectTransform> _btnsHolder_rect;
    engine::Ptr<engine::Image> _bakcImg;
    engine::Ptr<engine::Button> _continue_btn;
    engine::Ptr<engine::Button> _tryAgain_btn;

private:
    void OnContinue();
    void OnTryAgain();
};

// Element 0 of a win or lose screen's parameters (the level number); 0 with a warning otherwise.
int LevelNumberOf(const std::vector<std::any>& parameters);

}  // namespace HyperFramework::UIScreens
