/*
 * Shows damage numbers from a pool: Show takes the first idle text, or a new copy of the template
 * placed under this object when all are busy.
 */
#include "game/hero/DamageTextManager.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Instantiate.h"
#include "game/hero/DamageText.h"

namespace Gorvane::Unit {

void DamageTextManager::Show(float damageValue) {
    if (const engine::Ptr<DamageText> text = FreeText()) text->Show(damageValue);
}

engine::Ptr<DamageText> DamageTextManager::FreeText() {
    // The loop below dereferences each entry, so destroyed texts have to leave the pool first.
    std::erase_if(_textObjects, [](const engine::Ptr<DamageText>& text) { return text == nullptr; });
    for (const auto& text : _textObjects)
        if (!text->IsShow()) return text;
    if (!_originDamageText) {
        engine::Debug::LogWarning("DamageTextManager '{}': no damage text template, the number is not shown",
                                  name());
        return nullptr;
    }
    engine::Ptr<DamageText> text = engine::Instantiate(_originDamageText, transform());
    if (text) _textObjects.push_back(text);
    return text;
}

}  // namespace Gorvane::Unit
