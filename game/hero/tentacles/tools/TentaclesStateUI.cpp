/*
 * Shows a tentacle state's name in a label and keeps the static instance that other code reaches
 * it by.
 */
#include "game/hero/tentacles/tools/TentaclesStateUI.h"

#include <string>

#include "engine/ui/Graphic.h"

namespace Gorvane::Unit::MainHero::Tentacle {

void TentaclesStateUI::Awake() {
    _instance = engine::Ptr<TentaclesStateUI>(this);
}

void TentaclesStateUI::OnDestroy() {
    // A newer label may have taken the slot since; clearing it only for its own holder keeps that
    // one reachable.
    if (_instance.get() == this) _instance = nullptr;
}

void TentaclesStateUI::ShowText(Settings::TentacleState currentState) {
    const std::string* name = EngineEnumInfo(static_cast<Settings::TentacleState*>(nullptr))
                                  .NameOf(static_cast<std::int64_t>(currentState));
    // A value without a registered name is shown as its number.
    const std::string caption = "CurrentState: <color=green> " +
                                (name ? *name : std::to_string(static_cast<int>(currentState))) + " </color>";
    if (engine::Text* text = _text.get()) text->SetText(caption);
}

void TentaclesStateUI::HideText() {
    if (engine::Text* text = _text.get()) text->SetText("");
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
