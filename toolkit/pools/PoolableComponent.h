/*
 * Gives a component the state a pool needs to recycle it: whether it is waiting, which template it
 * came from, and its transform. The private steps Create, Activate and Destroy are open to
 * ItemsPool<TItem> as a friend and update that state before they run a hook or destroy the object;
 * derived classes react through the protected hooks.
 */
#pragma once
#include <functional>
#include <typeindex>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Objects.h"
#include "toolkit/pools/PoolInterfaces.h"

namespace Quarn::Pool {

template <class TItem>
class ItemsPool;

// Base of components that an ItemsPool<TItem> hands out and takes back.
//   class Coin : public PoolableComponent<Coin> { ... };
template <class TItem>
class PoolableComponent : public engine::Behaviour, public Interfaces::IPoolableItem {
public:
    bool IsInPool() const override { return _isInPool; }
    // Until Create has cached the transform, the component's own is looked up, so an instance that
    // never went through Create can answer too.
    engine::Ptr<engine::Transform> Transform() const override {
        return _transform ? _transform : engine::Ptr<engine::Transform>(&transform());
    }
    std::type_index ClassType() const override { return typeid(TItem); }
    // After Create this is the id passed in there. Otherwise the instance's own id is used and
    // cached; a negative one is not cached, so the next call asks again.
    int TemplateID() override {
        if (_templateID != -1) return _templateID;
        const int id = GetInstanceID();
        if (id < 0) return -1;
        _templateID = id;
        return id;
    }
    void ReturnToPool() override;
    Interfaces::IItemsPool& ClassPool() const override;
    engine::Component& AsComponent() override { return *this; }

    // Run once by the next return, then cleared.
    std::function<void()> OnReturnedToPool;

protected:
    virtual void OnCreated() {}
    virtual void OnActivated() = 0;
    virtual void OnDeactivated() = 0;

private:
    friend class ItemsPool<TItem>;
    // Id and transform are stored before OnCreated, so the hook can already use them.
    void Create(int id) {
        _isInPool = true;
        _templateID = id;
        _transform = engine::Ptr<engine::Transform>(&transform());
        OnCreated();
    }
    void Activate() {
        _isInPool = false;
        gameObject().SetActive(true);
        OnActivated();
    }
    void Destroy() {
        _isInPool = true;
        engine::Destroy(engine::Ptr<engine::GameObject>(&gameObject()));
    }

    int _templateID = -1;
    bool _isInPool = false;
    engine::Ptr<engine::Transform> _transform;
};

}  // namespace Quarn::Pool

#include "toolkit/pools/ItemsPool.h"
