/*
 * Runs a person who flees the hero, through a small state machine fed by outside events. Awake
 * builds the states and makes idle current, FixedUpdate drives the current state, and Activate,
 * Death and OnObstacleDeath turn detection, eating and obstacles into calls on it. The states get
 * the doctor itself and can steer it through MoveTo and Stop. IsDead and IsPermanentlyDead are
 * read off the current state, so no separate flag has to be kept in step.
 */
#include "game/enemies/people/Doctor.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/routine/Routine.h"
#include "game/enemies/people/behaviour/DoctorStates.h"
#include "game/hero/AUnit.h"
#include "game/level/settings/GameParameters.h"
#include "game/services/GameEconomy.h"
#include "game/services/ResourceType.h"
#include "game/ui/UIEventServices.h"
#include "toolkit/utils/Yielders.h"

namespace Gorvane::Unit::Characters {

namespace {
// The physics layer of the hero's tentacles.
constexpr int kTentacleLayer = 13;
}  // namespace

// Holds one instance of each state and the moves allowed between them. A run does not lead
// straight to idle but through returnToStart, which may also turn back into a run. From
// permonentDeath the way to death stays open, because a body killed by an obstacle can still be
// eaten. The lists hold addresses of sibling members, so the struct must stay where it was built.
struct Doctor::States {
    explicit States(Doctor& doctor)
        : idle(doctor), run(doctor), returnToStart(doctor), permonentDeath(doctor), death(doctor) {
        idle.SetAvailableStates({&run, &death, &permonentDeath});
        run.SetAvailableStates({&returnToStart, &death, &permonentDeath});
        returnToStart.SetAvailableStates({&idle, &run, &death, &permonentDeath});
        permonentDeath.SetAvailableStates({&permonentDeath, &death});
    }
    Characters::Behaviour::Idle idle;
    Characters::Behaviour::Run run;
    Characters::Behaviour::ReturnToStart returnToStart;
    Characters::Behaviour::PermonentDeath permonentDeath;
    Characters::Behaviour::Death death;
};

Doctor::Doctor() = default;
Doctor::~Doctor() = default;

void Doctor::Awake() {
    OtherCharacter::Awake();
    ReadDoctorData();
    _startPosition = transform().position();
    _agent = GetComponent<engine::NavMeshAgent>();
    if (!_agent)
        engine::Debug::LogWarning("Doctor '{}': no navigation agent, the doctor can not run", name());
    _states = std::make_unique<States>(*this);
    // The first state is made current directly: there is no old one to leave.
    _currentState = &_states->idle;
    _currentState->Enable();
}

void Doctor::Start() {
    // The parameter database may wake after this doctor in the same load: read once more.
    if (!ReadDoctorData())
        engine::Debug::LogWarning("Doctor '{}': no game parameter database, the doctor does not run", name());
}

bool Doctor::ReadDoctorData() {
    const auto parameters = Settings::GameParameters::Instance();
    // On failure _doctorData keeps the value it had, so a failed read in Start does not undo a
    // good one in Awake.
    if (!parameters || !parameters->Database()) return false;
    _doctorData = parameters->Database()->DoctorData();
    return true;
}

void Doctor::FixedUpdate() {
    if (_currentState) _currentState->OnFrameUpdate();
}

void Doctor::OnTriggerEnter(engine::Ptr<engine::Collider> other) {
    if (other && other->gameObject().layer() == kTentacleLayer)
        engine::Debug::Log("<color=green> Triger Tentacle </color=green> ");
}

void Doctor::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->layer() == kTentacleLayer)
        engine::Debug::Log("<color=green> Collision Tentacle </color=green> ");
}

void Doctor::Activate(const engine::Ptr<AUnit>& unit) {
    OtherCharacter::Activate(unit);
    if (!unit || !_currentState) return;
    const engine::Vector3 position = transform().position();
    // The flight point lies on the line from the hero through the doctor. With the hero at x = 0
    // and the doctor at x = 2 it is 2 + 3 * (2 - 0) = 8, four times the hero's distance.
    _currentState->OnTargetPos(position + kFleeFactor * (position - unit->transform().position()));
}

void Doctor::Death() {
    // Eaten once: a body already gone pays nothing more.
    if (IsDead()) return;
    OtherCharacter::Death();
    if (const auto economy = GameEconomy::Instance()) economy->AddDoctor(1);
    UI::UIEventServices::CallOnShowBalance(ResourceType::Doctor);
    // IsDead turns true only once the death state is current, so the guard above depends on the
    // change of state requested here.
    if (_currentState) _currentState->OnPlayerEat();
}

void Doctor::OnObstacleDeath() {
    if (IsDead()) return;
    if (_currentState) _currentState->OnObstacleDeath();
    // Activity is tested after the state has reacted, so a doctor switched off by then starts no
    // routine.
    if (gameObject().activeInHierarchy()) StartCoroutine(ShrinkCollider());
}

engine::Routine Doctor::ShrinkCollider() {
    co_await Quarn::Utils::Yielders::Get(kColliderShrinkDelay);
    // The collider is tested after the wait, since it may have gone in the meantime.
    if (!_capsuleCollider) co_return;
    _capsuleCollider->SetHeight(0);
    _capsuleCollider->SetCenter({0, 0, 0});
}

void Doctor::Stop() {
    // Only the speed drops to zero and the destination stays. MoveTo does not restore the speed,
    // so whoever sets the doctor moving again must do that too.
    if (_agent) _agent->SetSpeed(0);
}

void Doctor::MoveTo(const engine::Vector3& target) {
    if (!_agent) return;
    // Our agent refuses a destination off the mesh; a flight point past a wall is fled toward.
    engine::NavMeshHit hit;
    // The search radius is the distance to the target plus 1, so it also takes in the doctor's own
    // position: for a point 6 away it is 7.
    const float reach = engine::Distance(transform().position(), target) + 1;
    _agent->SetDestination(engine::NavMesh::SamplePosition(target, hit, reach) ? hit.position : target);
}

bool Doctor::IsDead() const {
    return _states && _currentState == &_states->death;
}

bool Doctor::IsPermanentlyDead() const {
    return _states && _currentState == &_states->permonentDeath;
}

}  // namespace Gorvane::Unit::Characters
