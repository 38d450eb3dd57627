#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ptr.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace Gorvane::UI {

class UpgradeTutorMessage;

// The HUD's upgrade button before play starts: locked below a level, with a first-time tutorial at
// that level and a dot when enough doctors or an egg wait to be spent.
class MetaButton : public engine::Behaviour {
public:
    static constexpr const char* kTutorKey = "TutorMetaOpen";
    static constexpr float kFade = 0.5f;
    static constexpr float kDoctorsForDot = 15;
    static constexpr float kEggsForDot = 1;

    void Init(int levelIndex);
    void Hide(bool hide);
    // Play started: the button fades and goes.
    void Hide();
    void OnShowShop() { Hide(true); }
    void OnHideShop() { Hide(false); }
    void OnFirstLevel();
    void BounceNotification();
    void OnClick();

    bool Hiden() const { return _hiden; }
    bool IsTutor() const { return _isTutor; }
    bool UsesNotification() const { return _useNotification; }
    bool IsAvailable() const { return _available; }
    bool IsPermanentlyHidden() const { return _permonentHide; }

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_button", _button);
        v("_lockSprite", _lockSprite);
        v("_levelToOpen", _levelToOpen);
        v("_tutorMessage", _tutorMessage);
        v("_notification", _notification);
    }

private:
    void Attach(bool attach);

    engine::Ptr<engine::Button> _button;
    engine::Ptr<engine::Sprite> _lockSprite;
    int _levelToOpen = 5;
    engine::Ptr<UpgradeTutorMessage> _tutorMessage;
    engine::Ptr<engine::Image> _notification;
    engine::Ptr<engine::Image> _buttonImage;
    bool _hiden = false;
    bool _isTutor = false;
    bool _useNotification = false;
    bool _available = false;
    bool _permonentHide = false;
};

}  // namespace Gorvane::UI
