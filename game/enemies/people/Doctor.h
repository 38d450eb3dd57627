#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/statemachine/IStateObject.h"
#include "framework/database/GameParamsDatabase.h"
#include "game/enemies/people/OtherCharacter.h"
#include "game/enemies/people/behaviour/Ibase_behaviour.h"

namespace engine {
class CapsuleCollider;
class GameObject;
class NavMeshAgent;
class Routine;
}  // namespace engine

namespace Gorvane::Unit::Characters {

class EmojiCharacter;

// A person who flees from the hero on the navigation mesh and walks back home; eaten, it pays the
// player one doctor. A damaging obstacle kills it for good, and its body can still be eaten.
class Doctor : public OtherCharacter,
               public Tolvic::StateMachine::IStateObject<Characters::Behaviour::Ibase_behaviour> {
public:
    using DoctorParametrData = HyperFramework::Database::GameParamsDatabase::DoctorParametrData;
    static constexpr float kFleeFactor = 3;
    static constexpr float kColliderShrinkDelay = 0.5f;

    Doctor();
    ~Doctor() override;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Ptr<engine::Collider> other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void Activate(const engine::Ptr<AUnit>& unit) override;
    void Death() override;
    void OnObstacleDeath() override;
    void Stop();
    // Sends the agent toward `target`, or to the nearest point of the mesh when it lies off it.
    void MoveTo(const engine::Vector3& target);

    const engine::Ptr<EmojiCharacter>& Emoji() const { return _emoji; }
    const engine::Ptr<engine::NavMeshAgent>& Agent() const { return _agent; }
    const engine::Vector3& StartPosition() const { return _startPosition; }
    const DoctorParametrData& DoctorData() const { return _doctorData; }

    Characters::Behaviour::Ibase_behaviour* CurrentState() const override { return _currentState; }
    void SetCurrentState(Characters::Behaviour::Ibase_behaviour* state) override { _currentState = state; }
    void SetPreviousState(Characters::Behaviour::Ibase_behaviour* state) override { _previousState = state; }
    Characters::Behaviour::Ibase_behaviour* PreviousState() const { return _previousState; }
    bool IsDead() const;
    bool IsPermanentlyDead() const;

    template <class V>
    void Fields(V& v) {
        OtherCharacter::Fields(v);
        v("_deathMesh", _deathMesh);
        v("_emoji", _emoji);
        v("_capsuleCollider", _capsuleCollider);
    }

private:
    struct States;

    bool ReadDoctorData();
    engine::Routine ShrinkCollider();

    Characters::Behaviour::Ibase_behaviour* _currentState = nullptr;
    Characters::Behaviour::Ibase_behaviour* _previousState = nullptr;
    engine::Ptr<engine::GameObject> _deathMesh;
    engine::Ptr<EmojiCharacter> _emoji;
    engine::Ptr<engine::CapsuleCollider> _capsuleCollider;
    engine::Ptr<engine::NavMeshAgent> _agent;
    engine::Vector3 _startPosition{0, 0, 0};
    DoctorParametrData _doctorData;
    std::unique_ptr<States> _states;
};

}  // namespace Gorvane::Unit::Characters
