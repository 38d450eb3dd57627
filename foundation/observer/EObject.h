#pragma once

namespace Tolvic::Observer {

// Base of observable plain objects; it holds no listeners of its own.
class EObject {
public:
    virtual ~EObject() = default;
};

}  // namespace Tolvic::Observer
