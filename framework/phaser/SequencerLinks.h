#pragma once
// The sequencer's calls into the services it drives but does not own: the transfer overlay, the
// effect manager, the custom debug options and the connection screen. Kept in one place so each
// fallback is visible.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine
namespace HyperFramework::UIScreens {
class NoInternetConnectionScreen;
}

namespace HyperFramework::Phaser::Links {

// Shows the transfer overlay and, when `load` is set, loads the scene behind it. Without an overlay
// the scene is loaded directly (with a warning).
void ShowTransfer(int buildIndex, bool load);
void HideTransfer();
void InitEffects();

// The custom debug options: the panel made from its template, hidden; groups registered by title.
void CreateOptionsPanel(const engine::Ptr<engine::GameObject>& panelTemplate,
                        const engine::Ptr<engine::Transform>& parent,
                        const engine::Ptr<engine::Canvas>& canvas);
void ShowOptionsPanel();
void AddNumericGroup(const std::string& title, const std::string& label, int start, int min, int max,
                     const std::string& applyButton, std::function<void(int)> onApply);
void AddButtonsGroup(const std::string& title,
                     std::vector<std::pair<std::string, std::function<void()>>> buttons);

void ConnectionChecking(const engine::Ptr<UIScreens::NoInternetConnectionScreen>& screen);
void ConnectionResult(const engine::Ptr<UIScreens::NoInternetConnectionScreen>& screen, bool online);

}  // namespace HyperFramework::Phaser::Links
