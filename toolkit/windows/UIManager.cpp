/*
 * Turns requests for a screen value into calls on a screen object, which is made from its template
 * the first time it is needed. Requests come as direct calls or as bus events, and both end in the
 * same show, hide and refresh methods. These go through GetScreen, which fills the array of made
 * screens. The value All is unfolded into one call per real screen.
 */
#include "toolkit/windows/UIManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "toolkit/events/EventAggregator.h"

namespace Quarn::UI {

namespace {
using SceneLoaded = engine::Delegate<void(engine::Scene, engine::LoadSceneMode)>;

const char* ScreenName(Screens s) {
    const std::string* name = engine::EnumInfoOf<Screens>()->NameOf(static_cast<std::int64_t>(s));
    return name ? name->c_str() : "?";
}
}  // namespace

void UIManager::Awake() {
    // A duplicate is already on its way out.
    if (!RegisterInstance()) return;
    Init();
    // The bus subscription is made in OnSceneLoaded, not here, so events reach this manager only
    // after a scene load has been reported.
    engine::SceneManager::sceneLoaded().AddListener(SceneLoaded(this, &UIManager::OnSceneLoaded));
    allScreenTypes.clear();
    for (int i = 0; i < kScreenCount; ++i)
        allScreenTypes.push_back(static_cast<Screens>(i));
    // HideScreen fetches each screen through GetScreen, which instantiates what is missing; hiding
    // everything therefore creates everything.
    if (preCreateAll) HideScreen(Screens::All, false);
}

void UIManager::OnDestroy() {
    engine::SceneManager::sceneLoaded().RemoveListener(SceneLoaded(this, &UIManager::OnSceneLoaded));
}

void UIManager::Init() {
    // One element per screen value; a shorter list from the editor keeps its elements at the front.
    if (templatesArr.size() != static_cast<std::size_t>(kScreenCount)) templatesArr.resize(kScreenCount);
    if (screensArr.size() != static_cast<std::size_t>(kScreenCount)) screensArr.resize(kScreenCount);
}

void UIManager::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    // The bus forgets every subscription when a scene unloads; this one replaces an earlier one.
    Events::EventAggregator::AddListener<OnScreensEvent>(
        Events::Data::ListenerKey(static_cast<const engine::Object*>(this)),
        engine::Delegate<void(const OnScreensEvent&)>(this, &UIManager::OnScreensEventReceived));
}

UIScreenBase* UIManager::GetScreen(Screens screen) {
    const int index = static_cast<int>(screen);
    // All is -1 and fails the lower bound. Init gives both arrays the same length, so checking the
    // index against one covers the other.
    if (index >= 0 && index < static_cast<int>(templatesArr.size())) {
        const auto i = static_cast<std::size_t>(index);
        if (UIScreenBase* made = screensArr[i].get()) return made;
        if (templatesArr[i]) {
            screensArr[i] = engine::Instantiate(templatesArr[i], rootCanvasTransform);
            if (UIScreenBase* made = screensArr[i].get()) return made;
        }
    }
    engine::Debug::LogWarning("Can't create Screen with {0} index, because prefab is null", index);
    return nullptr;
}

void UIManager::ShowScreen(Screens screen, ScreenData& data, ShowMode showMode) {
    // With Single, showing Popup first hides screens 0 to 4, Popup included, and then shows screen
    // 2 again.
    if (showMode == ShowMode::Single) HideScreen(Screens::All, true);
    if (screen == Screens::All) {
        // Additive here, because Single would make each screen hide the ones shown before it.
        for (const Screens s : allScreenTypes)
            ShowScreen(s, data, ShowMode::Addtive);
        return;
    }
    UIScreenBase* s = GetScreen(screen);
    if (!s) return;
    // A screen that is already up is torn down first, so Fabricate does not run twice without a
    // Defabricate between.
    if (s->IsActive()) HideScreen(screen, true);
    s->Show(data);
}

void UIManager::HideScreen(Screens screen, bool callDefabricate) {
    if (screen == Screens::All) {
        for (const Screens s : allScreenTypes)
            HideScreen(s, true);
        return;
    }
    // Hide does not test whether the screen is up, so Defabricate also runs on screens that are
    // already hidden and must cope with that.
    if (UIScreenBase* s = GetScreen(screen)) s->Hide(callDefabricate);
}

void UIManager::RefreshScreenData(Screens screen, ScreenData& data) {
    if (screen == Screens::All) {
        for (const Screens s : allScreenTypes)
            RefreshScreenData(s, data);
        return;
    }
    UIScreenBase* s = GetScreen(screen);
    if (!s) return;
    if (s->IsActive())
        s->SetData(data, true);
    else
        engine::Debug::Log("Can't refresh {0} screen data, because screen is disabled", ScreenName(screen));
}

void UIManager::OnScreensEventReceived(const OnScreensEvent& e) {
    // The event is const while the methods below take a mutable reference, hence the local copy.
    ScreenData data = e.data;
    switch (e.type) {
        case ScreenEvents::RefreshData:
            RefreshScreenData(e.screen, data);
            break;
        case ScreenEvents::Hide:
            HideScreen(e.screen, true);
            break;
        case ScreenEvents::Show:
            ShowScreen(e.screen, data, ShowMode::Addtive);
            break;
    }
}

}  // namespace Quarn::UI
