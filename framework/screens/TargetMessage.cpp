/*
 * Shows a banner by running a band fade and a sideways slide together, then a timer that calls
 * HideMessage to run both out again. The slide goes through SetEdgesX, and the end of the band's
 * fade switches the object off. Each part is optional, so a banner lacking one still runs the
 * others.
 */
#include "framework/screens/TargetMessage.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/tween/NamedTweener.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/hyperutils/Utilities.h"
#include "framework/screens/ImageAlphaFade.h"

namespace HyperFramework::UIScreens {

namespace {
constexpr float kBandAlpha = 0.9f;
constexpr float kSlideIn = 0.5f;
constexpr float kSlideOut = 0.25f;
constexpr float kBandFade = 0.5f;
}  // namespace

void TargetMessage::DeactivateGO(bool val) {
    gameObject().SetActive(!val);
}

// Writes the same x into both offsets, so the container moves as a whole and keeps its width from
// step to step; each y is read back unchanged.
void TargetMessage::SetEdgesX(float x) {
    if (!_messContainer) return;
    const engine::Vector2 min = _messContainer->offsetMin();
    const engine::Vector2 max = _messContainer->offsetMax();
    _messContainer->SetOffsetMin(engine::Vector2(x, min.y));
    _messContainer->SetOffsetMax(engine::Vector2(x, max.y));
}

void TargetMessage::ShowMessage(const std::string& mess) {
    if (_ui_tField) _ui_tField->SetText(mess);
    if (_back) {
        _back->SetColor(engine::Color{0, 0, 0, 0});
        engine::ValueTweenArgs a = ImageAlphaFade(_back, kBandAlpha);
        a.time = kSlideIn;
        engine::NamedTweener::Start(_back->gameObject(), std::move(a));
    }
    if (_messContainer) {
        const float w = _messContainer->rect().width;
        // Places the container at its start before the object is shown: a width of 800 slides from
        // -800 to 0.
        SetEdgesX(-w);
        engine::ValueTweenArgs a;
        a.from = -w;
        a.to = 0;
        a.time = kSlideIn;
        a.easeType = engine::Ease::OutSine;
        a.onUpdate = [self = engine::Ptr<TargetMessage>(this)](float value) {
            if (self) self->SetEdgesX(value);
        };
        engine::NamedTweener::Start(_messContainer->gameObject(), std::move(a));
    }
    // The flag is inverted, so false activates the object; this comes before StartCoroutine, which
    // needs an active object.
    DeactivateGO(false);
    // The time counts from here and includes the 0.5 s slide in, which leaves about 1.5 s at rest.
    StartCoroutine(
        HyperUtils::Utilities::SecondsMethod(kShownSeconds, [self = engine::Ptr<TargetMessage>(this)] {
            if (self) self->HideMessage();
        }));
}

void TargetMessage::HideMessage() {
    if (_messContainer) {
        const float w = _messContainer->rect().width;
        const auto s = static_cast<float>(engine::Screen::width());
        engine::ValueTweenArgs a;
        a.from = 0;
        // Container width plus screen width: 800 on a screen of 1080 ends at 1880, beyond the
        // right edge.
        a.to = w + s;
        a.time = kSlideOut;
        a.easeType = engine::Ease::InSine;
        a.onUpdate = [self = engine::Ptr<TargetMessage>(this)](float value) {
            if (self) self->SetEdgesX(value);
        };
        engine::NamedTweener::Start(_messContainer->gameObject(), std::move(a));
    }
    engine::Ptr<TargetMessage> self(this);
    // With no band there is no fade to wait for, so the object is hidden at once.
    if (!_back) {
        DeactivateGO(true);
        return;
    }
    engine::ValueTweenArgs a = ImageAlphaFade(_back, 0);
    a.time = kBandFade;
    // The fade lasts 0.5 s and the slide 0.25 s, so hiding at the end of the fade does not cut the
    // slide short.
    a.onComplete = [self] {
        if (self) self->DeactivateGO(true);
    };
    engine::NamedTweener::Start(_back->gameObject(), std::move(a));
}

}  // namespace HyperFramework::UIScreens
