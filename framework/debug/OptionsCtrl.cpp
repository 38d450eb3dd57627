#include "framework/debug/OptionsCtrl.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/DebugPanel.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/debug/UIOptions.h"
#include "framework/hyperutils/Utilities.h"

namespace HyperFramework::CustomOptions {

void OptionsCtrl::Awake() {
    if (_horScroll) {
        _horScroll->SetIsOn(false);  // the scroll view keeps its own setting until the toggle moves
        _onHorScroll = engine::Delegate<void(bool)>::Bound(this, [this](bool on) {
            if (_scrollRect) _scrollRect->SetHorizontal(on);
        });
        _horScroll->onValueChanged().AddListener(_onHorScroll);
    }
    if (_btn_back) {
        _onBack = engine::Delegate<void()>::Bound(this, [this] {
            engine::DebugPanel::Instance().ShowPanel();
            if (_canvas) _canvas->SetSortingOrder(kClosedSortingOrder);
            gameObject().SetActive(false);
        });
        _btn_back->onClick().AddListener(_onBack);
    }
    if (_scallerSlider) {
        _onZoom = engine::Delegate<void(float)>::Bound(this, [this](float v) {
            _scale = 2 * v + 1;
            if (_scallerTField) _scallerTField->SetText(fmt::format("x{:.1f}", _scale));
            if (_contentRect) _contentRect->transform().SetLocalScale({_scale, _scale, _scale});
        });
        _scallerSlider->onValueChanged().AddListener(_onZoom);
    }
}

void OptionsCtrl::OnEnable() {
    RebuildAtFrameEnd();
}

void OptionsCtrl::OnDestroy() {
    if (_horScroll) _horScroll->onValueChanged().RemoveListener(_onHorScroll);
    if (_btn_back) _btn_back->onClick().RemoveListener(_onBack);
    if (_scallerSlider) _scallerSlider->onValueChanged().RemoveListener(_onZoom);
    UIOptions::Instance().Forget(*this);
}

void OptionsCtrl::RebuildAtFrameEnd() {
    StartCoroutine(HyperUtils::Utilities::FramedMethod([self = engine::Ptr<OptionsCtrl>(this)] {
        if (self && self->_contentRect)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*self->_contentRect);
    }));
}

void OptionsCtrl::RegGroupOption(const OptionGroup& optGr) {
    if (!_optionPref) {
        engine::Debug::LogWarning("OptionsCtrl: no group template; '{0}' is not shown", optGr.IdTitle);
        return;
    }
    const engine::Ptr<engine::Transform> content =
        _contentRect ? engine::Ptr<engine::Transform>(&_contentRect->transform())
                     : engine::Ptr<engine::Transform>();
    engine::Ptr<Option> view = engine::Instantiate(_optionPref, content);
    if (!view) return;
    view->Build(optGr.IdTitle, optGr.Options);

    auto it = _registeredOptions.find(optGr.IdTitle);
    if (it != _registeredOptions.end() && it->second) {
        const engine::Ptr<Option> old = it->second;
        view->transform().SetSiblingIndex(old->transform().GetSiblingIndex());
        // Hidden at once: until the end of the frame both would stand in the list.
        old->gameObject().SetActive(false);
        engine::Destroy(&old->gameObject());
        it->second = view;
    } else {
        _registeredOptions[optGr.IdTitle] = view;
    }
    if (gameObject().activeInHierarchy()) RebuildAtFrameEnd();
}

}  // namespace HyperFramework::CustomOptions
