#pragma once

namespace Gorvane {

// Registers the eatable people: the base person and its parts, the doctor and the soldier.
void RegisterPeopleTypes();

}  // namespace Gorvane
