#pragma once
// How navigation meshes are baked, from content/settings/navigation.json:
//   {"agentRadius": 0.5, "agentHeight": 2, "agentClimb": 0.4, "agentSlope": 45,
//    "cellSize": 0.2, "cellHeight": 0.1, "tileSize": 48, "maxObstacles": 128}
// Every field is optional and defaults to the value above. A file that does not
// read is logged (naming the file) and the defaults apply.

#include <filesystem>

namespace platform {

struct NavigationSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    int tileSize = 48;
    int maxObstacles = 128;

    static NavigationSettings Load(const std::filesystem::path& file);
};

}  // namespace platform
