/*
 * Gives the physics tests their shared scene helpers: component registration, factories for boxes
 * and balls, a fixed-step shorthand and a behaviour that turns contact hooks into strings. A test
 * builds its objects, attaches the logger to a vector it owns, steps, and then counts or locates
 * entries in that vector. The logger holds only a raw pointer, so the vector must outlive every
 * hook that can still arrive.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

// Writes every contact hook it hears as "<object>.<hook>:<other object>".
class ContactLog : public Behaviour {
public:
    explicit ContactLog(std::vector<std::string>* out) : _out(out) {}
    void OnTriggerEnter(Ptr<Collider> other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Ptr<Collider> other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Ptr<Collider> other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        last = c;
        Note("CollisionEnter", c.collider);
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider); }

    // Overwritten by enter hooks only; stay and exit hooks leave it alone.
    Collision last;

private:
    // A collider that is null when the hook arrives is written as "null" instead of being
    // followed.
    void Note(const char* what, const Ptr<Collider>& other) {
        _out->push_back(gameObject().name() + "." + what + ":" +
                        (other ? other->gameObject().name() : "null"));
    }
    std::vector<std::string>* _out;
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterPhysicsTypes();
    }

    // One fixed step per frame.
    void Fixed(int steps = 1) { Step(steps, 0.02f); }

    // No Rigidbody is added, so the box is not moved by physics. The size is the full extent:
    // height 1 at y -0.5 puts the top face at y 0.
    static Ptr<GameObject> Box(const std::string& name, const Vector3& pos, const Vector3& size,
                               int layer = 0, bool trigger = false) {
        auto go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(pos);
        auto box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    // The Rigidbody falls under gravity unless the test turns that off.
    static Ptr<GameObject> Ball(const std::string& name, const Vector3& pos, float radius = 0.5f,
                                int layer = 0) {
        auto go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(pos);
        go->AddComponent<SphereCollider>()->SetRadius(radius);
        go->AddComponent<Rigidbody>();
        return go;
    }

    static int Count(const std::vector<std::string>& log, const std::string& entry) {
        int n = 0;
        for (const auto& e : log)
            n += e == entry;
        return n;
    }
    // Gives the first match; -1 marks absence because 0 is a valid index.
    static int IndexOf(const std::vector<std::string>& log, const std::string& entry) {
        for (std::size_t i = 0; i < log.size(); ++i)
            if (log[i] == entry) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace engine::testing
