/*
 * Forwards the sequencer's requests to services reached through their Instance() accessors or
 * handed in as pointers, and settles what happens when one is absent. A missing connection screen
 * is skipped silently, a missing options template is logged, and a scene load goes straight to the
 * SceneManager. For the debug options, CreateOptionsPanel registers a controller with UIOptions,
 * ShowOptionsPanel reads it back later, and the group helpers add their entries to the same
 * object.
 */
#include "framework/phaser/SequencerLinks.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "framework/debug/OptionsCtrl.h"
#include "framework/debug/UIOptions.h"
#include "framework/managers/FxManager.h"
#include "framework/screens/NoInternetConnectionScreen.h"
#include "game/services/SceneTransfer.h"

namespace HyperFramework::Phaser::Links {

void ShowTransfer(int buildIndex, bool load) {
    if (auto overlay = SceneTransfer::Instance(); overlay != nullptr) {
        overlay->Show(buildIndex, load);
        return;
    }
    // Without an overlay there is nothing to show, so ShowTransfer(2, false) ends here while
    // ShowTransfer(2, true) goes on to load scene 2.
    if (!load) return;
    engine::Debug::LogWarning("PHASER: no scene transfer overlay; scene {0} is loaded without it",
                              buildIndex);
    engine::SceneManager::LoadSceneAsync(buildIndex);
}

void HideTransfer() {
    if (auto overlay = SceneTransfer::Instance(); overlay != nullptr) overlay->Hide();
}

void ConnectionChecking(const engine::Ptr<UIScreens::NoInternetConnectionScreen>& screen) {
    if (screen != nullptr) screen->OnConnectionCheck();
}

void ConnectionResult(const engine::Ptr<UIScreens::NoInternetConnectionScreen>& screen, bool online) {
    if (screen != nullptr) screen->OnConnection(online);
}

void InitEffects() {
    Managers::FxManager::Instance()->Init();
}

}  // namespace HyperFramework::Phaser::Links

namespace HyperFramework::Phaser::Links {

namespace Options = HyperFramework::CustomOptions;

void CreateOptionsPanel(const engine::Ptr<engine::GameObject>& panelTemplate,
                        const engine::Ptr<engine::Transform>& parent,
                        const engine::Ptr<engine::Canvas>& canvas) {
    if (panelTemplate == nullptr) {
        engine::Debug::LogWarning("PHASER: no custom options template; the option groups are not shown");
        return;
    }
    auto panel = engine::Instantiate(panelTemplate, parent);
    auto controller = panel != nullptr ? panel->GetComponentInChildren<Options::OptionsCtrl>(true)
                                       : engine::Ptr<Options::OptionsCtrl>();
    // One test covers both a failed instantiation and a panel that has no OptionsCtrl.
    if (controller == nullptr) {
        engine::Debug::LogWarning("PHASER: the custom options template has no options panel");
        return;
    }
    Options::UIOptions::Instance().SetController(controller);
    controller->SetCanvas(canvas);
    panel->SetActive(false);
}

void ShowOptionsPanel() {
    if (auto controller = Options::UIOptions::Instance().Controller(); controller != nullptr)
        controller->gameObject().SetActive(true);
}

void AddNumericGroup(const std::string& title, const std::string& label, int start, int min, int max,
                     const std::string& applyButton, std::function<void(int)> onApply) {
    Options::OptionGroup group{title, {}};
    // NumericOption takes the callback before the button text, the reverse of this function's own
    // parameter order.
    group.Options.push_back(
        std::make_shared<Options::NumericOption>(label, start, min, max, std::move(onApply), applyButton));
    Options::UIOptions::Instance().AddOption(group);
}

void AddButtonsGroup(const std::string& title,
                     std::vector<std::pair<std::string, std::function<void()>>> buttons) {
    std::vector<Options::ButtonStr> row;
    row.reserve(buttons.size());
    // The list was taken by value and is walked by non-const reference, so the handlers are really
    // moved out; a const reference would copy them.
    for (auto& [label, onClick] : buttons)
        row.push_back({label, std::move(onClick)});
    Options::OptionGroup group{title, {}};
    // All the buttons go into a single option, so the group holds one entry however many buttons
    // are passed.
    group.Options.push_back(std::make_shared<Options::ButtonsHorGroup>(std::move(row)));
    Options::UIOptions::Instance().AddOption(group);
}

}  // namespace HyperFramework::Phaser::Links
