/*
 * Lets a container be emptied without knowing its payload type.
 */
#pragma once

namespace Quarn::Events::Data {

class IEventContainer {
public:
    virtual ~IEventContainer() = default;
    virtual void CleanupAll() = 0;
};

}  // namespace Quarn::Events::Data
