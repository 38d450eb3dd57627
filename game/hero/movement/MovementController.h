#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "foundation/EComponent.h"
#include "foundation/observer/ERespond.h"
#include "foundation/statemachine/IStateObject.h"
#include "game/hero/movement/MovementEvents.h"
#include "game/hero/movement/states/Ibase_moveSate.h"

namespace engine {
class FloatingJoystick;
class Rigidbody;
class Routine;
}  // namespace engine

namespace Gorvane::Unit::MainHero::Movement {

namespace States {
class Joystick;
class VerticalJoystick;
}  // namespace States

// Moves the hero's rigid body from the on-screen stick in every physics step, turns the hero to its
// motion and tells its listeners (the hero) whether it moves. The first real move of a level raises
// the UI hub's level start, never in the first 0.5 s of the controller's life.
class MovementController : public EComponent,
                           public Tolvic::StateMachine::IStateObject<States::Ibase_moveSate> {
public:
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kFirstMoveDeflection = 0.05f;
    static constexpr float kSwitchAxisTime = 0.5f;
    static constexpr float kSwimBonus = 2;

    MovementController();
    ~MovementController() override;

    // Builds the modes and enters the ground mode; a revive calls it again.
    void Init(float speed, engine::Ptr<engine::FloatingJoystick> joystick);

    float SetMaxSpeed(float additionalSpeed);
    void SetMoveSpeed(float speed);
    void ResetMoveSpeed() { _moveSpeed = _startMoveSpeed; }
    void OnSwim(bool swim);
    void SwitchAxis(const engine::Vector3& rotation);
    void StopMove(bool stop) { _isStop = stop; }
    void SetKinematic(bool kinematic);
    void BlockRoatate(bool block) { ignoreRotate = block; }
    void SetFreezeSpeed(float speed) { freezeSpeed = speed; }

    const engine::Ptr<engine::Rigidbody>& Rigidbody() const { return _rigidbody; }
    const engine::Ptr<engine::FloatingJoystick>& Joystick() const { return _joystick; }
    float MoveSpeed() const { return _moveSpeed; }
    bool IsStop() const { return _isStop; }
    bool IsFirstMove() const { return isFirstMove; }
    bool IsStart() const { return isStart; }
    bool IgnoreRotate() const { return ignoreRotate; }

    States::Ibase_moveSate* CurrentState() const override { return _currentState; }
    void SetCurrentState(States::Ibase_moveSate* state) override { _currentState = state; }
    void SetPreviousState(States::Ibase_moveSate* state) override { _previousState = state; }
    States::Ibase_moveSate* PreviousState() const { return _previousState; }

    void Awake() override;
    void FixedUpdate() override;

    template <class V>
    void Fields(V& v) {
        v("_rigidbody", _rigidbody);
    }

private:
    friend class States::Joystick;
    friend class States::VerticalJoystick;

    engine::Routine WaitForStart();
    // The stick's axes; it shows again after a step that hid it.
    engine::Vector2 ReadStick();
    void SetVelocity(const engine::Vector3& velocity);
    void Face(const engine::Vector3& direction, const engine::Vector3& up);
    // Announces the level's start at the first move past the dead zone, once the start delay is over.
    void AnnounceFirstMove(float h, float v);
    // Turning or stopped: no velocity, the stick released and hidden.
    void Halt();
    // The step's event to the listeners; the records are made once, so a step allocates nothing.
    void Send(PostType type);
    // Turns to `rotation`, then switches to the mode `next` unless the modes were rebuilt meanwhile.
    void TurnThen(const engine::Vector3& rotation, bool toVertical);

    States::Ibase_moveSate* _currentState = nullptr;
    States::Ibase_moveSate* _previousState = nullptr;
    engine::Ptr<engine::Rigidbody> _rigidbody;
    engine::Ptr<engine::FloatingJoystick> _joystick;
    float _moveSpeed = 0;
    bool _isStop = false;
    bool isFirstMove = false;
    float _startMoveSpeed = 0;
    bool ignoreRotate = false;
    float freezeSpeed = 0;
    bool isStart = false;
    float tempSpeed = 0;

    struct Modes;
    std::unique_ptr<Modes> _modes;
    // Modes replaced by a rebuild stay alive until the next step: the rebuild may run inside one.
    std::unique_ptr<Modes> _retiredModes;
    int _modesGeneration = 0;  // counts Init calls: a turn started before a rebuild ends quietly
    const Tolvic::Observer::ERespond _onMove;
    const Tolvic::Observer::ERespond _onEndMove;
    const Tolvic::Observer::ERespond _firstMove;
};

}  // namespace Gorvane::Unit::MainHero::Movement
