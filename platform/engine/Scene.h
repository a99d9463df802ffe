#pragma once
// A value handle to a scene. Scenes are owned by the engine; a handle outlives its
// scene and then reads as not valid.

#include <string>
#include <vector>

namespace platform {

class GameObject;

struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;  // 0 for the empty handle; never reused

    // True while the scene is loaded (or being built for a load).
    bool IsValid() const;
    bool IsLoaded() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

}  // namespace platform
