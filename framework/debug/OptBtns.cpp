/*
 * Builds a row of buttons from a ButtonsHorGroup by copying a template once per entry, giving each
 * copy its handler and caption, and then destroying the template.
 */
#include "framework/debug/OptBtns.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Graphic.h"

namespace HyperFramework::CustomOptions::Types {

void OptBtns::Build(const std::shared_ptr<IBaseOption>& data) {
    _data = std::dynamic_pointer_cast<ButtonsHorGroup>(data);
    if (!_data) {
        engine::Debug::LogWarning("OptBtns '{0}': no button row descriptor to build from",
                                  gameObject().name());
        return;
    }
    if (!_btnPref) {
        engine::Debug::LogWarning("OptBtns '{0}': no button template", gameObject().name());
        return;
    }
    // Copies go under the template's own parent, so they take its place in the layout.
    const engine::Ptr<engine::Transform> parent = _btnPref->transform().parent();
    _buttons.reserve(_data->Buttons.size());
    for (std::size_t i = 0; i < _data->Buttons.size(); ++i) {
        engine::Ptr<engine::Button> copy = engine::Instantiate(_btnPref, parent);
        // A failed copy is skipped, so positions in _buttons can differ from those in the
        // descriptor.
        if (!copy) continue;
        // The handler shares ownership of the descriptor and looks its entry up by index at click
        // time, so entries must keep their positions after Build.
        copy->onClick().AddListener(engine::Delegate<void()>::Bound(this, [data = _data, i] {
            if (data->Buttons[i].OnClick) data->Buttons[i].OnClick();
        }));
        // The caption is looked for on the first child only; without a Text there, the button
        // keeps the template's look.
        if (copy->transform().childCount() > 0) {
            if (auto caption = copy->transform().GetChild(0)->gameObject().GetComponent<engine::Text>())
                caption->SetText(_data->Buttons[i].Label);
        }
        _buttons.push_back(copy);
    }
    // Gone now rather than at the end of the frame, so the row never shows it.
    _btnPref->gameObject().SetActive(false);
    engine::Destroy(&_btnPref->gameObject());
}

}  // namespace HyperFramework::CustomOptions::Types
