#pragma once
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "framework/debug/Option.h"
#include "framework/debug/OptionTypes.h"

namespace HyperFramework::CustomOptions {

// The framework's own debug options panel: titled group views in a zoomable scroll view, opened
// from the debug package's "CUSTOM OPTIONS" entry and closed with its back button.
class OptionsCtrl : public engine::Behaviour {
public:
    // Sorting order of the sequencer's canvas while the panel shows, and after it closes.
    static constexpr int kOpenSortingOrder = 200;
    static constexpr int kClosedSortingOrder = 99;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Builds a group view; one already under the same title is replaced in its place.
    void RegGroupOption(const OptionGroup& optGr);
    void SetCanvas(engine::Ptr<engine::Canvas> canvas) { _canvas = std::move(canvas); }

    float scale() const { return _scale; }
    // Group views by title.
    const std::map<std::string, engine::Ptr<Option>>& registeredOptions() const { return _registeredOptions; }
    engine::Ptr<engine::Button> backButton() const { return _btn_back; }
    engine::Ptr<engine::Slider> scalerSlider() const { return _scallerSlider; }
    engine::Ptr<engine::Text> scalerLabel() const { return _scallerTField; }
    engine::Ptr<engine::Toggle> horScroll() const { return _horScroll; }
    engine::Ptr<engine::ScrollRect> scrollRect() const { return _scrollRect; }
    engine::Ptr<engine::RectTransform> contentRect() const { return _contentRect; }

    template <class V>
    void Fields(V& v) {
        v("_optionPref", _optionPref);
        v("_btn_back", _btn_back);
        v("_contentRect", _contentRect);
        v("_scallerSlider", _scallerSlider);
        v("_scallerTField", _scallerTField);
        v("_horScroll", _horScroll);
        v("_scrollRect", _scrollRect);
        v("_canvas", _canvas);
    }

private:
    void RebuildAtFrameEnd();

    engine::Ptr<Option> _optionPref;
    engine::Ptr<engine::Button> _btn_back;
    engine::Ptr<engine::RectTransform> _contentRect;
    engine::Ptr<engine::Slider> _scallerSlider;
    engine::Ptr<engine::Text> _scallerTField;
    float _scale = 1;
    engine::Ptr<engine::Toggle> _horScroll;
    engine::Ptr<engine::ScrollRect> _scrollRect;
    engine::Ptr<engine::Canvas> _canvas;
    std::map<std::string, engine::Ptr<Option>> _registeredOptions;

    engine::Delegate<void(bool)> _onHorScroll;
    engine::Delegate<void()> _onBack;
    engine::Delegate<void(float)> _onZoom;
};

}  // namespace HyperFramework::CustomOptions
