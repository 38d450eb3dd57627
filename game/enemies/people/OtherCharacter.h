#pragma once
#include <string>

#include "engine/core/Ptr.h"
#include "game/hero/tentacles/AEatableCharacter.h"

namespace engine {
class Outline;
class Transform;
}  // namespace engine
namespace Gorvane::Level::Environment {
class Roof;
}  // namespace Gorvane::Level::Environment
namespace Gorvane::Unit {
class AUnit;
}  // namespace Gorvane::Unit
namespace Gorvane::Unit::MainHero {
class PlayerHero;
}  // namespace Gorvane::Unit::MainHero

namespace Gorvane::Unit::Characters {

class CharacterProvider;

// A person in a level that the hero's tentacles can seize and eat. It knows the tentacle that reaches
// for it, the roof it stands under and its outline, and offers the hooks that the hero's detection,
// the roofs and the damaging obstacles call; the doctor and the soldiers give them their behaviour.
class OtherCharacter : public MainHero::Tentacle::AEatableCharacter {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The hero came near (the detector saw it).
    virtual void Activate(const engine::Ptr<AUnit>& unit);
    virtual void PlayerEscape(const engine::Ptr<MainHero::PlayerHero>& /*hero*/) {}
    virtual void OutlineEnabled(bool value);
    virtual void EnableDetectors(bool /*value*/) {}
    // The roof the person walked under.
    virtual void AddedFadeRoom(const engine::Ptr<Level::Environment::Roof>& roof) { _roof = roof; }
    // Eaten by a tentacle.
    void Death() override;
    // The model a tentacle docks and swallows: the provider's model.
    engine::Ptr<engine::Transform> EatenModel() const override;
    // A damaging obstacle touched the person.
    virtual void OnObstacleDeath() {}

    void ActivateOutline(bool value);
    // Makes the person a child of the anchor, keeping where it stands.
    void SetAncor(const engine::Ptr<engine::Transform>& anchor);

    const engine::Ptr<Characters::CharacterProvider>& CharacterProvider() const { return _characterProvider; }
    const engine::Ptr<Level::Environment::Roof>& Roof() const { return _roof; }
    const engine::Ptr<engine::Outline>& Outliner() const { return outliner; }
    int ShowHintCount() const { return _showHintCount; }

    template <class V>
    void Fields(V& v) {
        v("_characterProvider", _characterProvider);
        v("outliner", outliner);
        v("_showHint", _showHint);
        v("_hintMessage", _hintMessage);
        v("_showHintCount", _showHintCount);
        v("_activateOutline", _activateOutline);
    }

protected:
    OtherCharacter() = default;

private:
    engine::Ptr<Characters::CharacterProvider> _characterProvider;
    engine::Ptr<engine::Outline> outliner;
    bool _showHint = false;
    std::string _hintMessage;
    int _showHintCount = 0;
    engine::Ptr<Level::Environment::Roof> _roof;
    bool _activateOutline = false;
};

}  // namespace Gorvane::Unit::Characters
