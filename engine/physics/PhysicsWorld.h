#pragma once
#include <cstddef>
#include <memory>

#include "engine/core/System.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

class Collider;
class Rigidbody;
namespace physics_detail {
struct Impl;
struct ContactPair;
struct ContactPoints;
enum class ContactEvent;
}  // namespace physics_detail

// The 3D physics of a world, on Bullet. Runs after every FixedUpdate pass: transforms moved by game
// code go to their bodies, one step of the fixed time, bodies go back to their transforms, then the
// step's contacts reach the behaviours' trigger and collision hooks.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current world's physics; created on first use.
    static PhysicsWorld& Get();
    // The current world's physics when it exists.
    static PhysicsWorld* Find();

    int order() const override { return -100; }  // before routines waiting for the fixed step
    void FixedStep() override;
    // Steps the simulation by dt without the frame loop (benchmarks, tools).
    void Simulate(float dt);

    PhysicsSettings& settings() { return _settings; }
    const PhysicsSettings& settings() const { return _settings; }
    void ApplySettings();

    std::size_t bodyCount() const;
    std::size_t contactPairCount() const;
    // Room Bullet's pair cache holds for broadphase pairs (its peak, until released).
    std::size_t pairCapacity() const;
    // Bodies and collider slots kept from removed colliders for the next ones.
    std::size_t spareCount() const;
    // Gives back what only a busy scene needed once it is gone (call between levels): the pair cache
    // is rebuilt small when no pair is left, the contact lists go back to their start size, the spares
    // are freed. Not
    // while the world steps or dispatches contacts.
    void ReleaseIdleCapacity();
    physics_detail::Impl& impl() { return *_impl; }

    // Called by the components.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void RefreshCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void RefreshBody(Rigidbody& rb);

private:
    void ReportUnusable();
    // Triggers follow their transform's scale; solid colliders take it when they are added.
    void RescaleTriggers();
    void SyncTransforms();
    // Stamps the objects whose pose changed since the last step's collision pass.
    void NoteMoved();
    void WriteBack();
    void CollectContacts();
    void DispatchEvents();
    void Deliver(physics_detail::ContactEvent kind, const physics_detail::ContactPair& pair,
                 const physics_detail::ContactPoints& points, bool sideA);

    PhysicsSettings _settings;
    std::unique_ptr<physics_detail::Impl> _impl;
};

}  // namespace engine
