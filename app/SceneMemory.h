#pragma once

namespace gorvane {

// Gives back what a finished scene's objects needed: the physics room of its fights and the heap
// pages freed with them. Run when a scene has been unloaded, before the next one wakes, and again at
// the end of that frame, once the templates its objects released are destroyed.
void ReleaseSceneMemory();

}  // namespace gorvane
