#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/screens/AScreen.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace HyperFramework::UIScreens {

// The first loading screen: a black cover that clears, a pulsing caption and hints that change every
// 3.2 s. It destroys itself when the first scene has loaded.
class LoadingScreen : public AScreen {
public:
    void Deactivate() override { AScreen::Deactivate(); }
    void Activate(const std::vector<std::any>& parameters) override;
    void AutoDestroy();

    int CurrentHintIndex() const { return _currentHintIndex; }

    template <class V>
    void Fields(V& v) {
        AScreen::Fields(v);
        v("_blackCover", _blackCover);
        v("_loadingText", _loadingText);
        v("_hintsText", _hintsText);
        v("_hints", _hints);
    }

private:
    void PulseCaption(float alpha);
    void ShowHint();
    engine::Routine NextHintLater();

    engine::Ptr<engine::Image> _blackCover;
    engine::Ptr<engine::Text> _loadingText;
    engine::Ptr<engine::Text> _hintsText;
    std::vector<std::string> _hints;
    int _currentHintIndex = 0;
};

}  // namespace HyperFramework::UIScreens
