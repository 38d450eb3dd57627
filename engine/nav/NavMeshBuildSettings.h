#pragma once
#include <filesystem>

namespace engine {

// How the navigation mesh is voxelised, and the agent it is built for. Read from
// data/navigation.json; a missing or bad file leaves the defaults.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;   // highest step walked up
    float agentSlope = 45.0f;  // steepest walkable slope, degrees
    float cellSize = 0.1666667f;
    float cellHeight = 0.1f;

    template <class V>
    void Fields(V& v) {
        v("agentRadius", agentRadius);
        v("agentHeight", agentHeight);
        v("agentClimb", agentClimb);
        v("agentSlope", agentSlope);
        v("cellSize", cellSize);
        v("cellHeight", cellHeight);
    }

    void Load(const std::filesystem::path& file);
    bool Valid() const;
};

}  // namespace engine
