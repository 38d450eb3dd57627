#pragma once
#include <string>
#include <typeindex>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace Quarn::Pool::Data {

// What an inspection tool shows for one pool.
struct PoolDebugInfo {
    std::string className;
    int active = 0;
    int inactive = 0;
    int Total() const { return active + inactive; }
};

}  // namespace Quarn::Pool::Data

namespace Quarn::Pool::Interfaces {

class IItemsPool;

class IPoolableItem {
public:
    virtual ~IPoolableItem() = default;
    virtual engine::Ptr<engine::Transform> Transform() const = 0;
    virtual std::type_index ClassType() const = 0;
    virtual int TemplateID() = 0;
    virtual bool IsInPool() const = 0;
    virtual void ReturnToPool() = 0;
    // The pool of this item's class, so a registry that only knows the item at run time can reach it.
    virtual IItemsPool& ClassPool() const = 0;
    virtual engine::Component& AsComponent() = 0;
};

class IItemsPool {
public:
    virtual ~IItemsPool() = default;
    virtual std::type_index ClassType() const = 0;
    virtual const std::string& ClassFullName() const = 0;
    // Non-owning: the instance belongs to the pool's lists.
    virtual IPoolableItem* GetItem(IPoolableItem& reference, const engine::Vector3& position,
                                   const engine::Quaternion& rotation) = 0;
    virtual void PreCreateItems(IPoolableItem& pooledItem, int count) = 0;
    virtual void ReturnAllToPool() = 0;
};

class IDebuggablePool {
public:
    virtual ~IDebuggablePool() = default;
    virtual Data::PoolDebugInfo GetDebugInfo() const = 0;
};

}  // namespace Quarn::Pool::Interfaces
