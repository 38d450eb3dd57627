#pragma once

// Registers every component and asset type of the engine and the game, so any data file can be
// loaded. Idempotent; the app calls it at start and the data checks in their set-up.
void RegisterAllTypes();
