#pragma once
// What the noise of a raid location needs of its enemies, which live in a
// later subsystem: the melee enemies under a root, whether one already chases
// the player, setting it on the player, and readying a hunter (no loot, a
// body that sinks away). The actors subsystem provides it when the game's
// components are registered; without it the noise makes no hunters.

#include <vector>

namespace platform {
class GameObject;
class Transform;
}

namespace game {

class IRaidHunters {
public:
    static IRaidHunters*& Provider() {
        static IRaidHunters* provider = nullptr;
        return provider;
    }

    // The active melee enemies under the root.
    virtual std::vector<platform::GameObject*> MeleeEnemies(platform::Transform& root) = 0;
    virtual bool IsChasing(platform::GameObject& enemy) = 0;
    virtual void StartChase(platform::GameObject& enemy) = 0;
    virtual void PrepareHunter(platform::GameObject& enemy) = 0;

protected:
    ~IRaidHunters() = default;
};

} // namespace game
