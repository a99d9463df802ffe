#pragma once
// A baked 30 x 30 floor with a wall across it, and walkers carrying an agent
// and a NavMeshMover, for the movement tests of the player character.

#include <string>
#include <vector>

#include "game/player/NavMeshMover.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "tests/platform/nav/NavTestWorld.h"

namespace playertest {

class PlayerNavWorld : public platform::testing::NavTestWorld {
protected:
    explicit PlayerNavWorld(bool wall = true) {
        Floor();
        // A wall from z = -8 to z = 8 on x = 0: paths from x < 0 to x > 0 go round it.
        if (wall) Block("Wall", platform::Vector3(0, 1.5f, 0), platform::Vector3(1, 3, 16));
        Bake();
    }

    platform::GameObject& Walker(const std::string& name, platform::Vector3 at) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.GetTransform().SetPosition(at);
        platform::NavMeshAgent& agent = go.AddComponent<platform::NavMeshAgent>();
        agent.speed = 4;
        return go;
    }

    game::NavMeshMover& Mover(const std::string& name, platform::Vector3 at) {
        return Walker(name, at).AddComponent<game::NavMeshMover>();
    }
};

} // namespace playertest
