/*
 * Runs the hero through its lives, tying together body, tentacles, spells, movement, health and
 * behaviour states. Init sets up a life; ToStartAttack starts a repeating search that aims
 * tentacles, gaze and spells at an enemy of the wave; damage goes through PlayerHealth, which
 * calls back into OnPlayerDead. Reset revives the hero by marking it reborn, swapping in new
 * tentacles and running Init again, so much of Init depends on _isReborn. Copies built ahead in
 * the first life supply the tentacles a death or revive needs. FakeInit is a shorter setup for the
 * lobby.
 */
#include "game/hero/PlayerHero.h"

#include <any>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/FloatingJoystick.h"
#include "foundation/observer/ERespond.h"
#include "foundation/observer/Pack.h"
#include "framework/database/GameParamsDatabase.h"
#include "game/common/LookToTarget.h"
#include "game/hero/AEnemyWave.h"
#include "game/hero/MainHeroEvents.h"
#include "game/hero/MainHeroProvider.h"
#include "game/hero/MinigunAttack.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/UnitHealth.h"
#include "game/hero/behaviour/Abase_mainHero.h"
#include "game/hero/body/BodyConstructor.h"
#include "game/hero/body/OvveridePartAnchor.h"
#include "game/hero/body/UnitPart.h"
#include "game/hero/spells/AdditionalSpellManager.h"
#include "game/hero/tentacles/DeathTentacles.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/hero/movement/MovementController.h"
#include "game/level/LevelManager.h"
#include "game/level/settings/GameParameters.h"
#include "game/lobby/BodyItem.h"
#include "game/services/Services.h"
#include "toolkit/events/LESAggregator.h"

namespace Gorvane::Unit::MainHero {

// The behaviour states of one life and the moves allowed between them. The states hold each
// other's addresses, so the struct has to stay where it was built; BuildStates therefore passes
// around only the owning pointer. Idle and death list themselves as a next state, run does not.
struct PlayerHero::States {
    explicit States(PlayerHero& hero) : idle(hero), run(hero), death(hero) {
        idle.SetAvailableStates({&run, &idle, &death});
        run.SetAvailableStates({&idle, &death});
        death.SetAvailableStates({&idle, &run, &death});
    }
    MainHero::Behaviour::Idle idle;
    MainHero::Behaviour::Run run;
    MainHero::Behaviour::Death death;
};

namespace {
constexpr float kBounceTime = 0.15f;
}  // namespace

// Defined here because the owning pointers to States need the complete type, which only this file
// has.
PlayerHero::PlayerHero() = default;
PlayerHero::~PlayerHero() = default;

void PlayerHero::Awake() {
    // A preview hero sets itself up; a level hero waits for Init.
    if (_fakeInit) FakeInit();
}

void PlayerHero::OnEnable() {
    Services::OnSetCurrentIdleAnimation += {this, &PlayerHero::OnSetCurrentIdleAnimation};
    Services::OnSetCurrentRunAnimation += {this, &PlayerHero::OnSetCurrentRunAnimation};
    Services::OnActionHand += {this, &PlayerHero::OnActionHand};
    Services::OnBlockMovement += {this, &PlayerHero::OnBlockMovement};
}

void PlayerHero::OnDisable() {
    Services::OnSetCurrentIdleAnimation -= {this, &PlayerHero::OnSetCurrentIdleAnimation};
    Services::OnSetCurrentRunAnimation -= {this, &PlayerHero::OnSetCurrentRunAnimation};
    Services::OnActionHand -= {this, &PlayerHero::OnActionHand};
    Services::OnBlockMovement -= {this, &PlayerHero::OnBlockMovement};
    // Init adds this listener and FakeInit does not, so a preview hero has nothing to remove.
    if (!_fakeInit && _moveController) _moveController->RemoveEventListener(MovementListener());
}

void PlayerHero::OnDestroy() {
    // Asleep outside every scene, unused spares would outlive the level.
    for (const auto& spare : _spareDeathTentacles)
        if (spare) engine::Destroy(&spare->gameObject());
    _spareDeathTentacles.clear();
    if (_spareTentaclesManager) engine::Destroy(&_spareTentaclesManager->gameObject());
    _spareTentaclesManager = nullptr;
}

void PlayerHero::BuildSpares() {
    // One set per hero: if either kind of spare exists, a repeated call builds nothing.
    if (_spareTentaclesManager || !_spareDeathTentacles.empty()) return;
    if (_originTentaclesManager) _spareTentaclesManager = engine::BuildCopy(_originTentaclesManager);
    if (!_originDeathTentacles) return;
    // One for the first death and one for the death after a revive, since GameLose takes one each
    // time.
    for (int i = 0; i < 2; ++i)
        if (auto spare = engine::BuildCopy(_originDeathTentacles)) _spareDeathTentacles.push_back(std::move(spare));
}

void PlayerHero::WakeSpareTentacles() {
    // The live manager gives the place to wake at, so Init calls this only after _tentaclesManager
    // is set.
    if (!_spareTentaclesManager || _spareAwake || !_tentaclesManager) return;
    // Woken with the level where the live one is, outside the hero's body, and switched off at once:
    // what its parts make as they wake is made now, not in the frame of the revive.
    const engine::Transform& at = _tentaclesManager->transform();
    const engine::Ptr<engine::GameObject> spare(&_spareTentaclesManager->gameObject());
    // The spare is tested again after waking because it can destroy itself in the process, which
    // leaves the pointer null.
    if (engine::WakeCopy(spare, at.position(), at.rotation()) && _spareTentaclesManager) {
        spare->SetActive(false);
        _spareAwake = true;
    } else {
        _spareTentaclesManager = nullptr;  // it went as it woke
    }
}

// Takes spares from the back until one survives waking. Each is popped before it is woken, so none
// is handed out twice, and with no spare left a copy is made on the spot.
engine::Ptr<Tentacle::DeathTentacles> PlayerHero::TakeDeathTentacles() {
    const engine::Transform& at = transform();
    while (!_spareDeathTentacles.empty()) {
        const engine::Ptr<Tentacle::DeathTentacles> spare = _spareDeathTentacles.back();
        _spareDeathTentacles.pop_back();
        if (spare && engine::WakeCopy(engine::Ptr<engine::GameObject>(&spare->gameObject()), at.position(),
                                      at.rotation()))
            return spare;  // null when it destroyed itself as it woke
    }
    return engine::Instantiate(_originDeathTentacles, at.position(), at.rotation());
}

void PlayerHero::Update() {
    // Cleared before the current state runs: a set retired during this frame's update lives until
    // the next one, so a state is not destroyed while its own method is still on the stack.
    _retiredStates.clear();
    if (_currentState) _currentState->OnFrameUpdate();
}

// --- level ------------------------------------------------------------------------------------------

void PlayerHero::Init(engine::Ptr<Level::LevelManager> manager,
                      engine::Ptr<engine::FloatingJoystick> joystick, bool test) {
    _manager = manager;
    _joystick = joystick;
    // Bounce scales relative to this size and ends on it.
    _scale = transform().localScale();
    if (!_isReborn) BuildSpares();

    if (_manager) {
        _manager->Init(this);
        // Reset passes test as true, so a revived hero stays where it died instead of going back
        // to the checkpoint.
        if (!test) transform().SetPosition(_manager->GetLastCheckPoint());
    } else {
        engine::Debug::LogWarning("PlayerHero '{}': initialised without a level manager", name());
    }
    // Read after the move to the checkpoint, so that SetStartTransform returns the hero there.
    _currentPosition = transform().position();
    Services::CallOnSetHeroStartPoint();

    if (_heroProvider) {
        _animator = _heroProvider->Animator();
        _bodyConstructor = _heroProvider->BodyConstructor();
    }
    // In the first life the saved items come back with their spells; a revive keeps what is attached.
    if (_bodyConstructor) _bodyConstructor->Init(this, false, _isReborn);
    // Needs the constructor's Init first, because it reads the parts sitting on the anchors.
    ApplyPartAnimationOverrides();
    if (_heroProvider) {
        _spellManager = _heroProvider->SpellManager();
        _lookToTarget = _heroProvider->LookToTarget();
    }

    _moveController = GetComponent<Movement::MovementController>();
    if (_moveController) {
        float speed = _speed;
        // Zero means that this hero has no speed of its own and takes the maximum from the game
        // parameters. Without a database it stays zero and the hero stands still.
        if (speed == 0) {
            const auto parameters = Settings::GameParameters::Instance();
            if (const auto& database = parameters->Database())
                speed = database->PlayerData().MaxPlayerSpeed;
            else
                engine::Debug::LogError("PlayerHero '{}': no game parameter database, the hero has no speed",
                                        name());
        }
        _moveController->Init(speed, _joystick);
        _moveController->AddEventListener(MovementListener());
    } else {
        engine::Debug::LogWarning("PlayerHero '{}': no movement controller, the hero can not move", name());
    }

    // A revive brought its own fresh copy; the first life takes the body's own manager.
    if (!_isReborn && _heroProvider) _tentaclesManager = _heroProvider->TentaclesManager();
    // Has to follow the line above, which supplies the live manager whose position the spare wakes
    // at.
    if (!_isReborn) WakeSpareTentacles();
    if (_tentaclesManager) _tentaclesManager->Init(this, _isReborn);

    if (_playerHealth)
        _playerHealth->Init(this);
    else
        engine::Debug::LogWarning("PlayerHero '{}': no health, the hero can not be hurt", name());

    // Cleared only after the health is refilled; until then TakeDamage keeps ignoring hits on a
    // hero being revived.
    _isDeath = false;
    // Comes after the body and tentacles are in place, so the components they bring are among the
    // children collected.
    if (_aggregator) _aggregator->CollectChildComponents(true);
    BuildStates();
}

void PlayerHero::BuildStates() {
    // The old set is retired rather than destroyed, as the call may come from inside one of its
    // states. Update frees it.
    if (_states) _retiredStates.push_back(std::move(_states));
    _states = std::make_unique<States>(*this);
    // The first state is made current directly: an old current state is not left.
    _previousState = nullptr;
    _currentState = &_states->idle;
    _currentState->Enable();
}

// Lets worn parts choose the idle and run animation values. Anchors are read in order and the last
// override wins: if two parts ask for idle values 2 and 5, currentIdleValue ends as 5. Idle and
// run are decided separately, and without an override the earlier value stays.
void PlayerHero::ApplyPartAnimationOverrides() {
    if (!_bodyConstructor) return;
    for (const engine::Ptr<OvveridePartAnchor>& anchor : _bodyConstructor->PartAnchors()) {
        const UnitPart* part = anchor ? anchor->Part().get() : nullptr;
        if (!part || !part->OverrideAnimation()) continue;
        if (part->OverrideIdleAnimation()) currentIdleValue = part->OverrideIdleAnimationValue();
        if (part->OverrideRunAnimation()) currentRunValue = part->OverrideRunAnimationValue();
    }
}

void PlayerHero::ToStartAttack(engine::Ptr<AEnemyWave> wave) {
    // Reset passes whatever wave was current, which is null if the hero died before its first
    // fight.
    if (!wave) return;
    _startAttack = true;
    _currentWave = wave;
    // One search per hero: a new wave restarts it, so its first pass runs at once.
    StopCoroutine(_search);
    _search = {};
    if (gameObject().activeInHierarchy()) _search = StartCoroutine(Search());
    // After the first pass: the first attack of a wave comes before the spells see its enemies.
    if (_spellManager) _spellManager->SetEnemiesPool(wave);
}

// Repeats the search every kSearchPeriod seconds. The flag is tested on both sides of the wait:
// SearchPass clears it when nobody is left, and the second test avoids one more pass if it was
// cleared while waiting.
engine::Routine PlayerHero::Search() {
    while (true) {
        SearchPass();
        if (!_startAttack) co_return;
        co_await engine::WaitForSeconds(kSearchPeriod);
        if (!_startAttack) co_return;
    }
}

// Picks the nearest living unit within kSearchDistance, or the first living one if all are farther
// away. An index equal to count means that none was found. With a reach of 10 and units at 12, 7
// and 4, chosen goes from 0 to 1 to 2; with units at 12 and 15 it stays 0.
void PlayerHero::SearchPass() {
    const AEnemyWave* wave = _currentWave.get();
    const std::size_t count = wave ? wave->EnemyCount() : 0;
    const engine::Vector3 from = transform().position();
    float best = kSearchDistance;
    std::size_t chosen = count;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Ptr<AUnit> unit = wave->UnitAt(i);
        if (!unit) continue;              // died since the wave last looked
        if (chosen == count) chosen = i;  // nobody in reach: the first one
        const float distance = engine::Distance(from, unit->transform().position());
        // best starts at the reach, so this one test checks both range and nearness. On equal
        // distances the later unit wins.
        if (distance <= best) {
            best = distance;
            chosen = i;
        }
    }
    // A missing wave, an empty one and one whose units are all gone end here alike. Clearing the
    // flag also ends the Search coroutine.
    if (chosen == count) {
        _startAttack = false;
        StopAttackEnemy();
        return;
    }
    AttackEnemy(chosen);
}

// Needs a current wave and an index with a living unit, which SearchPass has just checked. It runs
// on each successful pass, so the receivers are told again even when the target has not changed.
void PlayerHero::AttackEnemy(std::size_t index) {
    _currentTarget = _currentWave->UnitAt(index);
    Services::CallOnAttackEnemy(true);
    // UnitAt and EnemyAt are read with the same index: the tentacles and gaze follow the unit's
    // transform, while the target display and the spells get the enemy.
    const engine::Ptr<Characters::Enemy> enemy = _currentWave->EnemyAt(index);
    Services::CallOnShowTarget(enemy);
    const engine::Ptr<engine::Transform> at(&_currentTarget->transform());
    if (_tentaclesManager) _tentaclesManager->AttackEnemy(at);
    if (_lookToTarget) _lookToTarget->SetTaeget(at);
    if (_spellManager) _spellManager->Activate(enemy);
}

// Undoes what AttackEnemy set up. It does not need a current target, so OnPlayerDead can call it
// at any time.
void PlayerHero::StopAttackEnemy() {
    _currentTarget = nullptr;
    Services::CallOnAttackEnemy(false);
    if (_tentaclesManager) _tentaclesManager->StopAttack();
    if (_spellManager) _spellManager->Diactivate();
    if (_lookToTarget) _lookToTarget->StopLook();
}

void PlayerHero::OnZoneCompleted() {
    if (_spellManager) _spellManager->OnZoneCompleted();
}

void PlayerHero::TakeDamage(float damage) {
    if (_invulnerability || _isDeath || !_playerHealth) return;
    _playerHealth->OnTakeDamage(damage);
}

void PlayerHero::TakePercentDamage(float percent) {
    if (_isDeath || !_playerHealth) return;
    // The share is taken from the start health, not from what is left: with a start of 200, 25
    // percent costs 50 even when only 60 remain.
    _playerHealth->OnTakeDamage(_playerHealth->GetStartHealth() / 100 * percent);
}

void PlayerHero::ReciveryHealth(float percentage) {
    if (_playerHealth) _playerHealth->RecoveryHealth(percentage);
    // Raised after the healing, so that listeners read the new health.
    if (_aggregator) _aggregator->Invoke(MainHeroEvents::OnPlayerHealth);
}

// Reached from PlayerHealth when the health runs out. Movement and attack stop before the death
// state is told, so it takes over a hero that is no longer fighting.
void PlayerHero::OnPlayerDead() {
    // A life ends once, even when a hit lands from inside the announcement of another.
    if (_isDeath) return;
    // Set before the calls below, which may lead back here.
    _isDeath = true;
    if (_moveController) _moveController->StopMove(true);
    StopAttackEnemy();
    if (_tentaclesManager) _tentaclesManager->SetIdleState();
    if (_currentState) _currentState->OnPlayerDead();
    if (_spellManager) _spellManager->OnPlayerDeath();
    // Only the end of the first life is announced; after a revive GameLose ends the level through
    // the manager instead.
    if (!_isReborn) Services::CallOnPlayerDead();
}

void PlayerHero::GameLose() {
    if (_originDeathTentacles) _deathTentacles = TakeDeathTentacles();
    // In the first life the level stays open, since a revive can still follow.
    if (!_isReborn) return;
    if (_manager)
        _manager->OnSkipReborn();
    else
        engine::Debug::LogWarning("PlayerHero '{}': died again without a level manager to end the level",
                                  name());
}

void PlayerHero::Reset() {
    // Set before Init, which reads it to keep the attached items, skip building spares and leave
    // the new tentacles manager in place.
    _isReborn = true;
    // Kept because the next call changes _tentaclesManager, and the shots are still to be taken
    // from the old one.
    const engine::Ptr<Tentacle::TentaclesManager> previous = _tentaclesManager;
    ReplaceTentaclesManager();
    if (_deathTentacles) _deathTentacles->gameObject().SetActive(false);
    // Runs after the replacement, so that Init prepares the new tentacles manager and not the old
    // one.
    Init(_manager, _joystick, true);
    // The shots made before the death serve the new tentacles: a revived fight makes none again.
    if (previous && _tentaclesManager && previous != _tentaclesManager)
        _tentaclesManager->TakeBulletsOf(*previous);
    if (_moveController) _moveController->StopMove(false);
    Services::CallOnPlayerReborn();
    if (gameObject().activeInHierarchy()) StartCoroutine(Invulnerability());
    // Comes last: it needs the spell manager and states from Init, and resumes the fight with the
    // wave that was running at the death.
    ToStartAttack(_currentWave);
}

// Makes TakeDamage ignore hits for kInvulnerabilityTime seconds while the revive effect plays.
engine::Routine PlayerHero::Invulnerability() {
    if (_rebornFx) _rebornFx->Play();
    _invulnerability = true;
    co_await engine::WaitForSeconds(kInvulnerabilityTime);
    if (_rebornFx) _rebornFx->Stop();
    _invulnerability = false;
}

void PlayerHero::GameWin() {
    _win = true;
    // Ends a running bounce; _win, set above, keeps Bounce from starting another.
    engine::KillTweens(transform());
    if (_playerHealth) {
        if (const auto& bar = _playerHealth->UnitHealth()) bar->Hide(true);
    }
    if (_moveController) _moveController->StopMove(true);
    if (_tentaclesManager) _tentaclesManager->SetIdleState();
    if (_currentState) _currentState->OnEndGame();
}

void PlayerHero::StopRun(bool stop) {
    if (_moveController) _moveController->StopMove(stop);
}

// --- lobby preview ----------------------------------------------------------------------------------

void PlayerHero::FakeInit() {
    // Sets up what a preview needs to dress the hero and show an attack. No states are built and
    // no movement controller is looked up, so the code using them has to accept null.
    if (!_heroProvider) return;
    _animator = _heroProvider->Animator();
    _bodyConstructor = _heroProvider->BodyConstructor();
    // A lobby constructor restores nothing.
    if (_bodyConstructor) _bodyConstructor->Init(this, false, false);
    _tentaclesManager = _heroProvider->TentaclesManager();
    if (_tentaclesManager) _tentaclesManager->FakeInit(this, 0);
    _lookToTarget = _heroProvider->LookToTarget();
    _spellManager = _heroProvider->SpellManager();
}

void PlayerHero::SetBodyPart(engine::Ptr<Merge::BodyItem> item, engine::Ptr<Merge::BodyItem> previous) {
    if (!item) {
        engine::Debug::LogWarning("PlayerHero '{}': SetBodyPart without an item does nothing", name());
        return;
    }
    if (!_bodyConstructor) {
        engine::Debug::LogWarning("PlayerHero '{}': no body constructor to wear the item", name());
        return;
    }
    // The tentacles item comes through UpdateTentaclesIndex instead.
    if (previous && previous->Type() != EnemyType::None) _bodyConstructor->UnattachedBodyPart(previous);
    if (item->Type() != EnemyType::None) _bodyConstructor->SetItem(item);
}

void PlayerHero::SwitchDeafult(engine::Ptr<Merge::BodyItem> item) {
    if (!item) {
        engine::Debug::LogWarning("PlayerHero '{}': SwitchDeafult without an item does nothing", name());
        return;
    }
    // Only takes the item off; nothing is put on in its place here.
    if (_bodyConstructor) _bodyConstructor->UnattachedBodyPart(item);
}

void PlayerHero::UpdateTentaclesIndex(int index) {
    ReplaceTentaclesManager();
    // The index is stored as given, while the manager gets it lowered by one and held at zero: 3
    // becomes 2, and both 1 and 0 become 0.
    engine::PlayerPrefs::SetInt(kTentaclesCountKey, index);
    if (!_tentaclesManager) return;
    _tentaclesManager->FakeInit(this, index);
    _tentaclesManager->SetNewTentaclesIndex(index > 0 ? index - 1 : 0);
    _tentaclesManager->transform().SetLocalPosition(kPreviewTentaclesPosition);
}

// Puts a new tentacles manager in the place and under the parent of the current one. It prefers a
// spare already woken, then one still asleep, and copies the template last. Without a template or
// a current manager nothing changes.
void PlayerHero::ReplaceTentaclesManager() {
    const engine::Ptr<Tentacle::TentaclesManager> old = _tentaclesManager;
    if (!_originTentaclesManager || !old) return;
    engine::Transform& at = old->transform();
    // Both spare members are emptied at once, so a spare is used at most once and OnDestroy does
    // not destroy the manager now in use.
    const engine::Ptr<Tentacle::TentaclesManager> spare = std::exchange(_spareTentaclesManager, nullptr);
    const bool awake = std::exchange(_spareAwake, false);
    if (spare && awake) {
        engine::Transform& t = spare->transform();
        // The parent comes first; position and rotation are then copied from the old manager,
        // whatever the new parent did to them.
        t.SetParent(at.parent(), false);
        t.SetPosition(at.position());
        t.SetRotation(at.rotation());
        spare->gameObject().SetActive(true);
        _tentaclesManager = spare;
    } else if (spare && engine::WakeCopy(engine::Ptr<engine::GameObject>(&spare->gameObject()), at.position(),
                                         at.rotation(), at.parent())) {
        _tentaclesManager = spare;
    } else {
        _tentaclesManager = engine::Instantiate(_originTentaclesManager, at.position(), at.rotation(), at.parent());
    }
    // Switched off, not destroyed: Reset still takes the shots from it.
    old->gameObject().SetActive(false);
}

void PlayerHero::FakeAttack() {
    if (_spellManager) _spellManager->FakeAttack();
    if (_tentaclesManager) _tentaclesManager->FakeAttack();
}

// --- editor bindings --------------------------------------------------------------------------------

void PlayerHero::Bounce() {
    if (_win) return;
    // Shrinks to 0.9, grows to 1.1 and returns to the normal size in three steps of 0.15 seconds,
    // 0.45 in all. The sizes come from _scale and not from the current scale, so repeated bounces
    // do not add up.
    engine::Transform& t = transform();
    engine::Tweens::Sequence()
        .SetTarget(t)
        .Append(engine::TweenScale(t, _scale * 0.9f, kBounceTime))
        .Append(engine::TweenScale(t, _scale * 1.1f, kBounceTime))
        .Append(engine::TweenScale(t, _scale, kBounceTime));
}

void PlayerHero::SetBlockRotate(bool block) {
    if (_moveController) _moveController->BlockRoatate(block);
}

void PlayerHero::SetIdleTentacles() {
    if (_tentaclesManager) _tentaclesManager->SetIdleState();
}

void PlayerHero::SaveStartTransform() {
    // Overwrites the position recorded by Init, which does not record a rotation.
    _currentPosition = transform().position();
    _currentRotation = transform().eulerAngles();
}

void PlayerHero::SetStartTransform() {
    transform().SetPosition(_currentPosition);
    transform().SetEulerAngles(_currentRotation);
}

// --- events -----------------------------------------------------------------------------------------

Tolvic::Observer::ChangedEventHandler PlayerHero::MovementListener() {
    // Built from the same object and method each time, so that OnDisable removes the handler Init
    // added.
    return {this, &PlayerHero::OnMovementEvent};
}

// Handles two kinds of movement event: PostData reports the start or end of a move and is passed
// to the current state, GetData asks a question that is answered through MethOut. A missing pack
// or an unexpected first entry is ignored.
void PlayerHero::OnMovementEvent(engine::Ptr<EComponent> /*sender*/, const Tolvic::Observer::ERespond& e) {
    if (!_currentState) return;
    const auto* pack = e.DataAs<Tolvic::Observer::Pack>();
    if (e.Is(DispatchedType::PostData)) {
        const auto* type = pack ? pack->Get<Movement::PostType>(0) : nullptr;
        if (!type) return;
        if (*type == Movement::PostType::OnMove)
            _currentState->OnStartMove();
        else if (*type == Movement::PostType::OnEndMove)
            _currentState->OnEndMove();
    } else if (e.Is(DispatchedType::GetData)) {
        const auto* query = pack ? pack->Get<Movement::GetDataType>(0) : nullptr;
        if (!query || *query != Movement::GetDataType::IsNecessary || !e.MethOut()) return;
        // The reply is true only while the current state is also an AInteraction. It travels as a
        // bool inside std::any, so the asker has to read it back as a bool.
        e.MethOut()(std::any(dynamic_cast<MainHero::Behaviour::AInteraction*>(_currentState) != nullptr));
    }
}

void PlayerHero::OnActionHand(MinigunAttack action) {
    // Passes the service-wide hand action on to this hero's own hub.
    if (_aggregator) _aggregator->Invoke(action);
}

void PlayerHero::OnBlockMovement(bool block) {
    if (_moveController) _moveController->StopMove(block);
    if (_currentState) _currentState->OnEndGame();
}

}  // namespace Gorvane::Unit::MainHero
