/*
 * Keeps one whole number in step with an input field and two step buttons. Steps and typed text
 * change _currValue and then go through Validate, which clamps it, refreshes the widgets and calls
 * _sendData. Build decides what _sendData does: report at once, or nothing when an apply button
 * does the reporting. UI references may be null, and each is checked before use.
 */
#include "framework/debug/OptNum.h"

#include <charconv>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace HyperFramework::CustomOptions::Types {

namespace {
// Whole decimal numbers only, surrounding blanks allowed; a number past the 32-bit range saturates.
bool ParseWhole(std::string_view text, std::int32_t& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so "+5" needs the sign removed.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requires the whole text to be used. "12a" stops at the "a" and fails, and text without a
    // number fails because nothing was consumed. An out-of-range number passes, as from_chars
    // still moves past all its digits.
    if (end != text.data() + text.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves value untouched on overflow, so the sign picks the 64-bit limit, which
        // is then cut to 32 bits below.
        value = text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                    : std::numeric_limits<std::int64_t>::max();
    } else if (ec != std::errc()) {
        return false;
    }
    constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
    // "3000000000" fits in 64 bits and comes out as 2147483647.
    out = static_cast<std::int32_t>(value < lo ? lo : (value > hi ? hi : value));
    return true;
}
}  // namespace

void OptNum::Build(const std::shared_ptr<IBaseOption>& data) {
    _data = std::dynamic_pointer_cast<NumericOption>(data);
    if (!_data) {
        engine::Debug::LogWarning("OptNum '{0}': no number descriptor to build from", gameObject().name());
        return;
    }
    const NumericOption& d = *_data;
    if (_label) _label->SetText(d.Label);
    _currValue = d.ValStart;
    // The widgets are filled directly instead of through Validate, and the handlers are added
    // later, so building reports no change.
    if (_inputField) _inputField->SetText(std::to_string(_currValue));
    if (_rightBtn) _rightBtn->SetInteractable(_currValue < d.ValMax);
    if (_leftBtn) _leftBtn->SetInteractable(_currValue > d.ValMin);

    _onRight = engine::Delegate<void()>::Bound(this, [this] {
        // Signed overflow is undefined, and the clamp in Validate would come too late to prevent
        // it, so the step stops at the type's limit. The left step does the same at the minimum.
        if (_currValue < std::numeric_limits<std::int32_t>::max()) ++_currValue;
        Validate();
    });
    _onLeft = engine::Delegate<void()>::Bound(this, [this] {
        if (_currValue > std::numeric_limits<std::int32_t>::min()) --_currValue;
        Validate();
    });
    _onEndEdit =
        engine::Delegate<void(const std::string&)>::Bound(this, [this](const std::string& t) { OnTyped(t); });
    if (_rightBtn) _rightBtn->onClick().AddListener(_onRight);
    if (_leftBtn) _leftBtn->onClick().AddListener(_onLeft);
    if (_inputField) _inputField->onEndEdit().AddListener(_onEndEdit);

    if (!d.ApplyBtnName.empty()) {
        if (_applyBtn_label) _applyBtn_label->SetText(d.ApplyBtnName);
        _onApply = engine::Delegate<void()>::Bound(this, [this] {
            if (_data && _data->OnChange) _data->OnChange(_currValue);
        });
        if (_applyBtn) _applyBtn->onClick().AddListener(_onApply);
        // An empty function keeps Validate the same in both modes: it still clamps and redraws,
        // and only _onApply reports.
        _sendData = [] {};  // changes wait for the apply button
    } else {
        if (_applyBtn) _applyBtn->gameObject().SetActive(false);
        _sendData = [this] {
            if (_data && _data->OnChange) _data->OnChange(_currValue);
        };
    }
}

// With a range of 1 to 10, empty text gives 1, "99" parses and is clamped to 10, and "abc" keeps
// the current number.
void OptNum::OnTyped(std::string_view text) {
    if (!_data) return;
    if (text.empty()) {
        _currValue = _data->ValMin;
    } else if (!ParseWhole(text, _currValue)) {
        // The field should take digits only; anything else leaves the number as it was.
        engine::Debug::LogWarning("OptNum '{0}': '{1}' is not a whole number; {2} stays", _data->Label, text,
                                  _currValue);
    }
    // Runs after rejected text too, so the field shows the number again in place of what was
    // typed.
    Validate();
}

void OptNum::Validate() {
    if (_data) ValidateInput(_data->ValMin, _data->ValMax, _sendData);
}

void OptNum::ValidateInput(std::int32_t min, std::int32_t max, const std::function<void()>& sendData) {
    // Lower bound first, then upper: a range given upside down never reads past both ends.
    if (_currValue < min)
        _currValue = min;
    else if (_currValue > max)
        _currValue = max;
    // A step button is enabled only while there is room on its side: at 10 in a range of 1 to 10,
    // right is off and left is on.
    if (_rightBtn) _rightBtn->SetInteractable(_currValue < max);
    if (_leftBtn) _leftBtn->SetInteractable(_currValue > min);
    if (_inputField) _inputField->SetText(std::to_string(_currValue));
    // Reporting comes last, so the receiver finds the value clamped and the widgets up to date.
    if (sendData) sendData();
}

void OptNum::OnDestroy() {
    if (_inputField) _inputField->onEndEdit().RemoveListener(_onEndEdit);
    if (_leftBtn) _leftBtn->onClick().RemoveListener(_onLeft);
    if (_rightBtn) _rightBtn->onClick().RemoveListener(_onRight);
    if (_applyBtn) _applyBtn->onClick().RemoveListener(_onApply);
}

}  // namespace HyperFramework::CustomOptions::Types
