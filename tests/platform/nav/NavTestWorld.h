#pragma once
// A headless engine with physics and navigation registered, and helpers that
// lay out ground and walls and bake them.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavRegistration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

class NavTestWorld : public TestWorld {
protected:
    NavTestWorld() {
        RegisterPhysicsComponents();
        RegisterNavComponents();
    }

    GameObject& Block(const std::string& name, Vector3 center, Vector3 size) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(center);
        go.AddComponent<BoxCollider>().size = size;
        return go;
    }

    // A 30 x 30 floor with its top at y = 0.
    GameObject& Floor() { return Block("Floor", Vector3(0, -0.5f, 0), Vector3(30, 1, 30)); }

    // Four walls closing the square of side `side` around centre.
    void Room(Vector3 centre, float side) {
        float h = side / 2;
        Block("RoomN", centre + Vector3(0, 1.5f, h), Vector3(side + 0.4f, 3, 0.4f));
        Block("RoomS", centre + Vector3(0, 1.5f, -h), Vector3(side + 0.4f, 3, 0.4f));
        Block("RoomE", centre + Vector3(h, 1.5f, 0), Vector3(0.4f, 3, side + 0.4f));
        Block("RoomW", centre + Vector3(-h, 1.5f, 0), Vector3(0.4f, 3, side + 0.4f));
    }

    NavMeshSurface& Bake() {
        if (!surface_) surface_ = &GameObject::Create("NavMesh").AddComponent<NavMeshSurface>();
        EXPECT_TRUE(surface_->BuildNavMesh());
        return *surface_;
    }

    static NavMeshPath Path(Vector3 from, Vector3 to) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path);
        return path;
    }

    NavMeshSurface* surface_ = nullptr;
};

}  // namespace platform::testing
