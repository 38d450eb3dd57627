#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "toolkit/windows/Screens.h"

namespace Quarn::UI {

// A screen of the game screen manager: built up when shown, torn down when hidden.
class UIScreenBase : public engine::Behaviour {
public:
    void Awake() override;

    bool IsActive() const;
    void SetData(ScreenData& data, bool callRefresh);
    void Show(ScreenData& data);
    void Hide(bool callDefabricate);

protected:
    virtual void OnCreated() = 0;
    virtual void RefreshData() = 0;
    virtual void Fabricate() = 0;
    virtual void Defabricate() = 0;

    engine::Ptr<engine::Canvas> selfCanvas;
    ScreenData data;

private:
    friend class UIManager;
    void SetActiveState(bool active);
};

}  // namespace Quarn::UI
