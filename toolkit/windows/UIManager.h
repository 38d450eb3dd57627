/*
 * Declares a scene singleton that maps each screen value to a template and to the one instance
 * made from it. The editor fills the templates, the instances appear on demand, and both lists are
 * indexed by the numeric screen value.
 */
#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "toolkit/singleton/SingletonSceneObject.h"
#include "toolkit/windows/Screens.h"
#include "toolkit/windows/UIScreenBase.h"

namespace Quarn::UI {

// The game's screen manager: shows, hides and refreshes screens by their Screens value.
class UIManager : public Singleton::SingletonSceneObject<UIManager> {
public:
    // Every value except All.
    static constexpr int kScreenCount = 5;

    void Awake() override;
    void OnDestroy() override;
    bool KeepAcrossSceneLoads() const override { return keepAcrossSceneLoads; }

    void ShowScreen(Screens screen, ScreenData& data, ShowMode showMode);
    void HideScreen(Screens screen, bool callDefabricate);
    void RefreshScreenData(Screens screen, ScreenData& data);

    const std::vector<engine::Ptr<UIScreenBase>>& screens() const { return screensArr; }
    const std::vector<engine::Ptr<UIScreenBase>>& templates() const { return templatesArr; }

    // Parent given to each screen when it is instantiated.
    engine::Ptr<engine::Transform> rootCanvasTransform;
    bool keepAcrossSceneLoads = true;
    bool preCreateAll = false;
    // Element 2 is the template of Popup, for example. An empty element means that the screen
    // cannot be made, and a request for it logs a warning.
    std::vector<engine::Ptr<UIScreenBase>> templatesArr;

    template <class V>
    void Fields(V& v) {
        v("rootCanvasTransform", rootCanvasTransform);
        v("keepAcrossSceneLoads", keepAcrossSceneLoads);
        v("preCreateAll", preCreateAll);
        v("templatesArr", templatesArr);
    }

private:
    void Init();
    UIScreenBase* GetScreen(Screens screen);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    void OnScreensEventReceived(const OnScreensEvent& e);

    // Runs parallel to templatesArr; an element stays null until GetScreen first makes that
    // screen.
    std::vector<engine::Ptr<UIScreenBase>> screensArr;
    // What All stands for: the values 0 to kScreenCount - 1, filled in Awake.
    std::vector<Screens> allScreenTypes;
};

}  // namespace Quarn::UI
