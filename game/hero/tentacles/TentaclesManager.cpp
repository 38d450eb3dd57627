/*
 * Runs the hero's tentacles through set-up, shooting, eating and upgrades. Init or FakeInit comes
 * first: it fills the active list that volleys, damage, skins and the target search walk, and
 * gives each tentacle the hero and the data. While the attack flag is up, a loop starts volleys
 * and FindTarget hands out nobody; StopAttack lowers it and the reaching resumes. Upgrades and
 * skin changes arrive through the Services events while the object is enabled, and the counts and
 * the chosen set are kept in PlayerPrefs between set-ups.
 */
#include "game/hero/tentacles/TentaclesManager.h"

#include <algorithm>

#include "engine/anim/TailAnimator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/tentacles/AEatableCharacter.h"
#include "game/hero/tentacles/Tentacle.h"
#include "game/hero/tentacles/TentaclesBullet.h"
#include "game/level/settings/GameParameters.h"
#include "game/level/settings/UpgradeData.h"
#include "game/services/Services.h"
#include "game/ui/hud/HandTutor.h"
#include "toolkit/skins/CharacterSkinComponent.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::MainHero::Tentacle {

using Quarn::Utils::Yielders;

namespace {

// A stored count or index; a missing key is created with its default at the first read.
int ReadStored(const char* key, int fallback) {
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, fallback);
    return engine::PlayerPrefs::GetInt(key, fallback);
}

template <class T>
bool Contains(const std::vector<engine::Ptr<T>>& list, const engine::Ptr<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

TentaclesManager::TentaclesManager() = default;
TentaclesManager::~TentaclesManager() = default;

// --- set-up ---------------------------------------------------------------------------------------

void TentaclesManager::Init(engine::Ptr<MainHero::PlayerHero> hero, bool reborn) {
    // Hero and data are set before ActivateTentacles, which passes them on to each tentacle. Skins
    // and damage reach active tentacles only, so both come after it.
    _playerHero = hero;
    _tentaclesData = Settings::GameParameters::Instance()->TentaclesData();
    // Both start from the stored set, but later changes move only the current index: a refused
    // skin falls back to the set read here.
    _currentIndexTentacles = _perviuosIndexTentacles = ReadStored(kTentaclesIndexKey, 0);
    int count = ReadStored(kTentaclesCountKey, 0);
    // ActivateTentacles clamps once more to what the body has: a stored 9 on a body of four
    // becomes 6 here and 4 there. The stored number itself is not changed.
    if (count > kMaxLevelTentacles) count = kMaxLevelTentacles;
    ActivateTentacles(count);
    // The level-start analytics report what the level really starts with.
    if (!reborn && _activeTentaclesCount > 0) {
        _startTentaclesCount = _activeTentaclesCount;
        if (const engine::Ptr<UI::HandTutor> tutor = UI::HandTutor::Instance())
            tutor->SetTentaclesExtraData(_startTentaclesCount);
        else
            engine::Debug::Log("TentaclesManager '{}': no level-start tutorial, the tentacles go unreported", name());
    }
    // TakeBulletsOf has to come after Init: shots taken over earlier would be dropped from the
    // list here.
    _bulletsPool.clear();
    SetTentacles(_currentIndexTentacles);
    UpgradeDamage();
}

void TentaclesManager::FakeInit(engine::Ptr<MainHero::PlayerHero> hero, int index) {
    _playerHero = hero;
    _tentaclesData = Settings::GameParameters::Instance()->TentaclesData();
    int count = index;
    // With the saves ignored, index 3 shows the first three tentacles in skin set 3, and index 0
    // shows none.
    if (_noUseSave) {
        _currentIndexTentacles = index;
    } else {
        _currentIndexTentacles = ReadStored(kTentaclesIndexKey, 0);
        count = ReadStored(kTentaclesCountKey, 0);
    }
    ActivateTentacles(count);
    SetTentacles(_currentIndexTentacles);
}

void TentaclesManager::ActivateTentacles(int count) {
    const int available = static_cast<int>(_tentacles.size());
    if (count < 0 || count > available) {
        engine::Debug::LogWarning("TentaclesManager '{0}': {1} tentacles asked for, the body has {2}", name(), count,
                                  available);
        count = std::clamp(count, 0, available);
    }
    // Tentacles dropped from an earlier set-up go back into the body.
    for (std::size_t i = static_cast<std::size_t>(count); i < _tentacles.size(); ++i)
        if (_tentacles[i] && Contains(_activeTentacles, _tentacles[i])) _tentacles[i]->gameObject().SetActive(false);
    // Emptied only now, because the loop above needs the old list to tell which tentacles an
    // earlier set-up had switched on.
    _activeTentacles.clear();
    for (int i = 0; i < count; ++i) {
        const engine::Ptr<Tentacle>& tentacle = _tentacles[static_cast<std::size_t>(i)];
        // An empty slot is passed over without a replacement, so the active count can end below
        // the count asked for: with 3 asked for and the second slot empty, it is 2.
        if (!tentacle) continue;
        tentacle->gameObject().SetActive(true);
        InitTentacle(*tentacle);
        _activeTentacles.push_back(tentacle);
    }
    _activeTentaclesCount = static_cast<int>(_activeTentacles.size());
}

void TentaclesManager::InitTentacle(Tentacle& tentacle) {
    // Any side other than Left docks at the right anchor.
    const engine::Ptr<engine::Transform>& anchor =
        tentacle.CurrentSide() == TentacleSide::Left ? _leftDockingAnchor : _rightDockingAnchor;
    tentacle.Init(_playerHero, engine::Ptr<TentaclesManager>(this), _tentaclesData, _tentacleMaterialOrigin,
                  _tentacleCoreMaterialOrigin, anchor);
}

void TentaclesManager::SetTentacles(int index) {
    if (!_characterSkinComponent) return;
    // Comes before the checks on the sets, so with no sets to choose from the old skins are off
    // and nothing takes their place.
    _characterSkinComponent->UnequipAll();
    const Upgrade::UpgradeData* data = _upgradeData.get();
    const int sets = data ? static_cast<int>(data->DataSkins().size()) : 0;
    if (sets == 0) {
        engine::Debug::LogWarning("TentaclesManager '{}': no tentacle skin sets to wear", name());
        return;
    }
    if (index < 0 || index >= sets) {
        engine::Debug::LogWarning("TentaclesManager '{0}': skin set {1} is past the {2} sets; the nearest is worn",
                                  name(), index, sets);
        // Only the set worn is clamped: with 4 sets, index 7 wears set 3 and index -1 wears set 0,
        // while the current and the stored index keep the number asked for.
        index = std::clamp(index, 0, sets - 1);
    }
    // Each piece of the set is equipped under the skin type of each active tentacle. A tentacle
    // activated later is covered only when this runs again.
    for (const Upgrade::UpgradeData::TentaclesData& skin : data->DataSkins()[static_cast<std::size_t>(index)].TentaclesDatas)
        for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles)
            if (tentacle) _characterSkinComponent->EquipSkin(tentacle->SkinType(), skin.TentaclesSkin, skin.IsSub);
}

void TentaclesManager::UpgradeDamage() {
    _damageUpgradeCount = std::max(0, ReadStored(kDamageUpgradeKey, 0));
    // Everyone gets the base value first, and a tentacle no upgrade has reached keeps it. The
    // upgraded values below replace the base, they do not add to it.
    for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles)
        if (tentacle) tentacle->SetDamageValue(_tentaclesDamage);
    const int n = static_cast<int>(_activeTentacles.size());
    if (_damageUpgradeCount == 0 || n == 0) return;
    // Upgrades go round the tentacles in order; upgrade k makes tentacle k mod n worth 2 + k / n.
    // The last upgrade each one got is worked out directly, so any count costs the same.
    const int rounds = _damageUpgradeCount / n;
    const int rest = _damageUpgradeCount % n;
    // With 7 upgrades on 3 tentacles, rounds is 2 and rest is 1: tentacle 0 got upgrades 0, 3 and
    // 6 and deals 4, the others got two each and deal 3. With 2 upgrades on 3 tentacles, the first
    // two deal 2 and the third keeps the base.
    for (int i = 0; i < n; ++i) {
        Tentacle* tentacle = _activeTentacles[static_cast<std::size_t>(i)].get();
        if (!tentacle) continue;
        if (i < rest)
            tentacle->SetDamageValue(2.0f + static_cast<float>(rounds));
        else if (rounds > 0)
            tentacle->SetDamageValue(1.0f + static_cast<float>(rounds));
    }
}

// --- attack ---------------------------------------------------------------------------------------

void TentaclesManager::AttackEnemy(engine::Ptr<engine::Transform> enemy) {
    for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles)
        if (tentacle) tentacle->AttackEnemy(enemy);
    // Raised before the loop is started, as the loop runs only while the flag is up.
    _attack = true;
    StartShooting();
}

void TentaclesManager::FakeAttack() {
    for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles)
        if (tentacle) tentacle->FakeAttack();
    _attack = true;
    StartShooting();
}

void TentaclesManager::StopAttack() {
    // Lowered first: FindTarget at the end does nothing while it is up. The shooting loop stops at
    // its next check, but a volley already under way does not look at the flag and finishes its
    // round.
    _attack = false;
    for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles)
        if (tentacle) tentacle->OnEndAttackEnemy();
    // A person handed over while the tentacles aimed was never reached for: a resting tentacle that
    // still holds one goes for it now, and the free ones take the queue.
    if (_playerHero && _playerHero->IsDeath()) return;
    for (std::size_t i = 0; i < _activeTentacles.size(); ++i) {
        const engine::Ptr<Tentacle> tentacle = _activeTentacles[i];
        const engine::Ptr<AEatableCharacter> target = tentacle ? tentacle->Target() : nullptr;
        // One that is eating is left to finish, and one without a target is served by FindTarget
        // below.
        if (!target || tentacle->IsEat()) continue;
        if (target->isActiveAndEnabled())
            tentacle->LookToAim(target);
        else
            tentacle->ResetTarget();
    }
    FindTarget();
}

void TentaclesManager::StartShooting() {
    // One loop however often the attack is ordered: the orders come every 0.2 s.
    if (_shooting.IsRunning() || !gameObject().activeInHierarchy()) return;
    _shooting = StartCoroutine(ShootingLoop());
}

engine::Routine TentaclesManager::ShootingLoop() {
    // The first volley comes one cool-down after the order, and the flag is read only then: an
    // attack called off within that time and not ordered again fires nothing.
    co_await Yielders::Get(_coolDown);
    while (_attack) {
        // The volley is a routine of its own and reports back through _isShot. An attack stopped
        // and resumed in the middle of a volley finds the flag still up, so a second volley does
        // not run beside the first.
        if (!_isShot) StartCoroutine(Volley());
        // The next volley starts in the first frame after one ends; without tentacles, once a cool-down.
        if (_activeTentacles.empty())
            co_await Yielders::Get(_coolDown);
        else
            co_await engine::NextFrame{};
    }
    _shooting = {};
}

engine::Routine TentaclesManager::Volley() {
    if (_activeTentacles.empty()) co_return;
    _isShot = true;
    // By index: a tentacle added during the volley joins it.
    for (std::size_t i = 0; i < _activeTentacles.size(); ++i) {
        if (const engine::Ptr<Tentacle> tentacle = _activeTentacles[i]) tentacle->Shot();
        // The wait follows every slot, the last one and empty ones included: six tentacles at the
        // default 0.1 s keep _isShot up for about 0.6 s.
        co_await Yielders::Get(_shotDelay);
    }
    _isShot = false;
}

void TentaclesManager::SetIdleState() {
    // Walks the whole body, inactive tentacles included. Nothing in this class raises these values
    // again.
    for (const engine::Ptr<Tentacle>& tentacle : _tentacles) {
        engine::TailAnimator* tail = tentacle ? tentacle->Tail().get() : nullptr;
        if (!tail) continue;
        tail->MotionInfluence = 0;
        tail->MotionInfluenceInY = 0;
        tail->LimitSmoothing = 0;
    }
}

// --- skins and upgrades ---------------------------------------------------------------------------

void TentaclesManager::SetNewTentaclesIndex(int index) {
    _currentIndexTentacles = index;
    SetTentacles(index);
    // Stored as asked for, not as clamped by SetTentacles, and read back by the next Init.
    engine::PlayerPrefs::SetInt(kTentaclesIndexKey, index);
}

// Changes the set without storing it, so the next Init returns to the stored one.
void TentaclesManager::UpdateTentaclesIndex(int index) {
    _currentIndexTentacles = index;
    SetTentacles(index);
}

void TentaclesManager::OnApllyTentaclesSkin(bool accepted) {
    // Nothing to do on acceptance: the set being worn stays on.
    if (accepted) {
        engine::Debug::Log("TRUE");
        return;
    }
    engine::Debug::Log("FALSE");
    SetTentacles(_perviuosIndexTentacles);
}

void TentaclesManager::AddedTentacles() {
    if (static_cast<int>(_tentacles.size()) <= _activeTentaclesCount) return;
    // The active count doubles as the index of the next slot: with slots 0 to 2 out, it is 3 and
    // points at the fourth tentacle.
    const engine::Ptr<Tentacle>& next = _tentacles[static_cast<std::size_t>(_activeTentaclesCount)];
    // Counted even if the slot is empty, so that the next call moves on to the one after it.
    ++_activeTentaclesCount;
    if (next) {
        next->gameObject().SetActive(true);
        _activeTentacles.push_back(next);
        InitTentacle(*next);
    }
    // The body's size is the only limit here; a stored 7 is cut to six when Init reads it.
    engine::PlayerPrefs::SetInt(kTentaclesCountKey, _activeTentaclesCount);
    // Skins go only to tentacles active at the time of equipping, so the new one needs another
    // pass. At index 0 none is made.
    if (_currentIndexTentacles > 0) SetTentacles(_currentIndexTentacles);
}

void TentaclesManager::OnDamageUpgrade() {
    ++_damageUpgradeCount;
    // Stored before UpgradeDamage, which reads the count back from storage; the other way round,
    // the increment would be lost.
    engine::PlayerPrefs::SetInt(kDamageUpgradeKey, _damageUpgradeCount);
    UpgradeDamage();
}

float TentaclesManager::GetDamageValues() const {
    float sum = 0;
    for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles)
        if (tentacle) sum += tentacle->DamageValue();
    return sum;
}

// --- people ---------------------------------------------------------------------------------------

engine::Ptr<Tentacle> TentaclesManager::GetFreeTentacles() const {
    for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles)
        if (tentacle && !tentacle->Target() && !tentacle->IsEat()) return tentacle;
    return nullptr;
}

void TentaclesManager::ForgetGoneCharacters() {
    // An eaten person switches itself off: no tentacle may reach for it again.
    std::erase_if(_characters, [](const engine::Ptr<AEatableCharacter>& c) {
        // Empty entries go too, which lets the methods that call this first use the queue's
        // entries without a null check.
        if (!c) return true;
        if (c->isActiveAndEnabled()) return false;
        // The link is cut before the entry goes, so a person who is enabled and queued again does
        // not come back with an old holder.
        c->SetTentacleLink(nullptr);
        return true;
    });
}

void TentaclesManager::UpdateCharacters(const std::vector<engine::Ptr<AEatableCharacter>>& characters) {
    ForgetGoneCharacters();
    if (characters.empty()) {
        for (const engine::Ptr<AEatableCharacter>& character : _characters)
            character->SetTentacleLink(nullptr);
        _characters.clear();
        // A tentacle with a hard target keeps it, even with nobody left in the queue.
        for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles)
            if (tentacle && !tentacle->HardTarget()) tentacle->ResetTarget();
    } else {
        // Newcomers join at the back and those already waiting keep their places, as FindTarget
        // serves from the front. A person passed in twice is queued once.
        for (const engine::Ptr<AEatableCharacter>& character : characters)
            if (character && !Contains(_characters, character)) _characters.push_back(character);
        // Someone no longer in the given list leaves the queue only if linked to a tentacle; a
        // person without a link goes on waiting.
        std::erase_if(_characters, [&](const engine::Ptr<AEatableCharacter>& c) {
            if (Contains(characters, c) || !c->TentacleLink()) return false;
            c->SetTentacleLink(nullptr);
            return true;
        });
        // Has to follow the removal above: a tentacle whose person has just left the queue lets go
        // here and is free for FindTarget below. One without a target is reset as well, since the
        // queue holds no empty entries.
        for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles)
            if (tentacle && !tentacle->HardTarget() && !Contains(_characters, tentacle->Target()))
                tentacle->ResetTarget();
    }
    FindTarget();
}

void TentaclesManager::FindTarget() {
    // No new people during an attack; StopAttack calls this again once the flag is down.
    if (_attack) return;
    ForgetGoneCharacters();
    for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles) {
        if (!tentacle || tentacle->Target() || tentacle->IsEat()) continue;
        for (const engine::Ptr<AEatableCharacter>& character : _characters) {
            // Someone whose holder still aims at them is passed over: with A held and B waiting, a
            // free tentacle skips A and goes for B.
            const engine::Ptr<Tentacle> holder = character->TentacleLink();
            if (!holder) {
                tentacle->LookToAim(character);
                break;
            }
            // Its tentacle went for someone else: this one takes over, and the assignment ends.
            if (holder->Target() != character) {
                tentacle->LookToAim(character);
                return;
            }
        }
    }
}

void TentaclesManager::TestTarget(engine::Ptr<Tentacle> tentacle) {
    if (!tentacle) return;
    // Unlike FindTarget, this serves the one tentacle given, also during an attack, and takes only
    // a person with no link at all.
    ForgetGoneCharacters();
    for (const engine::Ptr<AEatableCharacter>& character : _characters) {
        if (character->TentacleLink()) continue;
        tentacle->LookToAim(character);
        return;
    }
}

// --- the enemy grab -------------------------------------------------------------------------------

void TentaclesManager::SetEnemy(engine::Ptr<engine::Transform> anchor, engine::Vector3 scale, bool win,
                                std::function<void()> callBack) {
    // A refused grab does not call callBack either, so the caller cannot count on hearing back.
    if (_attack || !gameObject().activeInHierarchy()) return;
    StartCoroutine(EnemyGrab(anchor, scale, win, std::move(callBack)));
}

engine::Routine TentaclesManager::EnemyGrab(engine::Ptr<engine::Transform> anchor, engine::Vector3 scale, bool win,
                                            std::function<void()> callBack) {
    for (std::size_t i = 0; i < _activeTentacles.size(); ++i) {
        if (const engine::Ptr<Tentacle> tentacle = _activeTentacles[i]) tentacle->SetEnemyTarget(anchor, scale);
        // The gap follows the last tentacle too: six of them take between 0.3 and 0.6 s before the
        // outcome below.
        co_await engine::WaitForSeconds(engine::Random::Range(kGrabGapMin, kGrabGapMax));
    }
    // callBack belongs to the lost grab alone; a win goes on to the eating and leaves it uncalled.
    if (win)
        OnComplete(anchor);
    else if (callBack)
        callBack();
}

void TentaclesManager::OnComplete(engine::Ptr<engine::Transform> anchor) {
    for (std::size_t i = 0; i < _activeTentacles.size(); ++i)
        if (const engine::Ptr<Tentacle> tentacle = _activeTentacles[i]) tentacle->StartEnemyEat(anchor);
}

void TentaclesManager::EndEatEnemy() {
    for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles) {
        if (!tentacle) continue;
        // Target and eating flag are both cleared, because FindTarget skips a tentacle that has
        // either.
        tentacle->SetTargetCharacter(nullptr);
        tentacle->SetIsEat(false);
    }
    // Whoever was waiting is forgotten; the queue fills again with the next UpdateCharacters.
    _characters.clear();
    FindTarget();
}

// --- shots ----------------------------------------------------------------------------------------

engine::Ptr<TentaclesBullet> TentaclesManager::GetBullet() {
    engine::Ptr<TentaclesBullet> free;
    for (const engine::Ptr<TentaclesBullet>& bullet : _bulletsPool)
        if (bullet && !bullet->OnScene()) free = bullet;
    // Nothing is marked as taken here: until the shot's OnScene turns true, another call can
    // return the same one. The result is null when no shot is idle and none can be made.
    return free ? free : CreateBullet();
}

engine::Ptr<TentaclesBullet> TentaclesManager::CreateBullet() {
    if (!_originBullet) {
        engine::Debug::LogWarning("TentaclesManager '{}': no shot template, the tentacles do not shoot", name());
        return nullptr;
    }
    const engine::Ptr<TentaclesBullet> bullet =
        engine::Instantiate(_originBullet, engine::Ptr<engine::Transform>(&transform()));
    if (!bullet) return nullptr;
    bullet->Init(engine::Ptr<TentaclesManager>(this));
    _bulletsPool.push_back(bullet);
    // Switched off like a shot that came back through ReturnToPool, so the caller gets new and
    // reused ones in the same state.
    bullet->gameObject().SetActive(false);
    return bullet;
}

void TentaclesManager::ReturnToPool(engine::Ptr<TentaclesBullet> bullet) {
    TentaclesBullet* shot = bullet.get();
    if (!shot) return;
    shot->gameObject().SetActive(false);
    shot->transform().SetParent(engine::Ptr<engine::Transform>(&transform()), false);
    shot->transform().SetLocalPosition({0, 0, 0});
    shot->transform().SetLocalRotation({1, 0, 0, 0});
    // Comes last, when the shot is off and back under this manager: from here on GetBullet may
    // hand it out.
    shot->SetOnScene(false);
}

void TentaclesManager::TakeBulletsOf(TentaclesManager& previous) {
    if (&previous == this) return;
    // Swapped whole, so the hand-over makes no list: this one's own shots (none right after its
    // set-up) stay with the previous manager.
    _bulletsPool.swap(previous._bulletsPool);
    // The loop below uses the entries unchecked, so the empty ones go first. The previous
    // manager's list is not cleared of them, hence the check in its loop.
    std::erase(_bulletsPool, nullptr);
    for (const engine::Ptr<TentaclesBullet>& bullet : _bulletsPool) {
        bullet->Init(engine::Ptr<TentaclesManager>(this));
        if (!bullet->OnScene()) ReturnToPool(bullet);
    }
    // The shots given in exchange change owner as well; otherwise they would stay tied to this
    // manager while sitting in the other one's pool.
    for (const engine::Ptr<TentaclesBullet>& bullet : previous._bulletsPool)
        if (bullet) bullet->Init(engine::Ptr<TentaclesManager>(&previous));
}

void TentaclesManager::OnResetTentacles() {
    for (const engine::Ptr<Tentacle>& tentacle : _tentacles) {
        engine::TailAnimator* tail = tentacle ? tentacle->Tail().get() : nullptr;
        if (!tail) continue;
        tail->LengthMultiplier = 1;
        tail->UseIK = false;
    }
}

void TentaclesManager::ShowTentacles(bool show) {
    for (const engine::Ptr<Tentacle>& tentacle : _activeTentacles)
        if (tentacle) tentacle->ShowTenacle(show);
}

// --- hub ------------------------------------------------------------------------------------------

void TentaclesManager::OnEnable() {
    SubscribeHub(true);
}

void TentaclesManager::OnDisable() {
    SubscribeHub(false);
    // The routines end with the object: nothing is shooting any more.
    _isShot = false;
    // Both resets count when the object is enabled again: a flag left up by a volley cut off
    // midway would keep ShootingLoop from ever starting another.
    _shooting = {};
}

void TentaclesManager::SubscribeHub(bool on) {
    // The delegates are built afresh on each call, so removal relies on the same object and method
    // matching what was added. A new handler needs a line in both branches, or it stays subscribed
    // after the object is disabled.
    const engine::Delegate<void(int)> upgrade{this, &TentaclesManager::UpdateTentaclesIndex};
    const engine::Delegate<void()> create{this, &TentaclesManager::AddedTentacles};
    const engine::Delegate<void(bool)> apply{this, &TentaclesManager::OnApllyTentaclesSkin};
    const engine::Delegate<void(int)> change{this, &TentaclesManager::SetNewTentaclesIndex};
    const engine::Delegate<void()> damage{this, &TentaclesManager::OnDamageUpgrade};
    if (on) {
        Services::OnUpgradeTentacles += upgrade;
        Services::OnCreateTentacles += create;
        Services::OnApllyTentaclesSkin += apply;
        Services::OnChangeTentaclesIndex += change;
        Services::OnPlayerDamageUpgrade += damage;
    } else {
        Services::OnUpgradeTentacles -= upgrade;
        Services::OnCreateTentacles -= create;
        Services::OnApllyTentaclesSkin -= apply;
        Services::OnChangeTentaclesIndex -= change;
        Services::OnPlayerDamageUpgrade -= damage;
    }
}

}  // namespace Gorvane::Unit::MainHero::Tentacle
