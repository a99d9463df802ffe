/*
 * Sets up an empty house root and a builder bound to it, so a derived test can call Build at once.
 * The static helpers make layout pieces whose unique names follow from their position, and tests
 * use those names to ask the builder for the objects. Placed looks at the root's children instead
 * and also finds pieces of earlier builds in the same test.
 */
#pragma once
// A house builder on an empty scene of the shipped content, and small
// layouts to build with it.

#include <string>
#include <vector>

#include "game/map/neighbor/NeighborLayout.h"
#include "game/map/neighbor/NeighborLocationBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "game/GameTypes.h"
#include "tests/game/GameWorld.h"

namespace gametest {

class NeighborHouseWorld : public PrefsWorld {
protected:
    NeighborHouseWorld() {
        game::RegisterGameComponents();  // the pieces are cloned from the shipped templates
        platform::GameObject& root = platform::GameObject::Create("NeighborHouse");
        builder = &platform::GameObject::Create("NeighborLocation").AddComponent<game::NeighborLocationBuilder>();
        builder->houseRoot = platform::WeakRef<platform::Transform>(&root.GetTransform());
        house = &root.GetTransform();
    }

    // One roof number makes an outer wall, two make an inner wall between rooms. Wall(5, 5, "Top")
    // is named "W_5_5_Top".
    static game::Neighbor::Wall Wall(int row, int column, std::string side, std::vector<int> roofs = {1}) {
        return {"Wall", row, column, side, "W_" + std::to_string(row) + "_" + std::to_string(column) + "_" + side,
                std::move(roofs)};
    }
    static game::Neighbor::Bench Bench(std::string name, int row, int column, std::string unique = {}) {
        // Must come before the return, which moves `name` away.
        if (unique.empty()) unique = name + "_" + std::to_string(row) + "_" + std::to_string(column);
        return {std::move(name), row, column, 0.0f, std::move(unique)};
    }
    // Number comes first here, while the struct starts with the level; swapping them compiles
    // without complaint.
    static game::Neighbor::Room Room(int number, int level, std::vector<game::Neighbor::Cell> cells) {
        return {level, false, number, std::move(cells)};
    }
    // The wall slots stay empty; a test whose break-in needs them fills them in.
    static game::Neighbor::Cell Cell(int row, int column, std::string bench = {}) {
        game::Neighbor::Cell cell;
        cell.Row = row;
        cell.Column = column;
        cell.Bench = std::move(bench);
        return cell;
    }

    // The house's children named `name`.
    std::vector<platform::Transform*> Placed(const std::string& name) const {
        std::vector<platform::Transform*> found;
        for (int i = 0; i < house->ChildCount(); ++i)
            if (house->GetChild(i)->GetGameObject().Name() == name) found.push_back(house->GetChild(i));
        return found;
    }
    bool Logged(const std::string& part) const {
        for (const auto& entry : log.Entries())
            if (entry.message.find(part) != std::string::npos) return true;
        return false;
    }

    game::NeighborLocationBuilder* builder = nullptr;
    platform::Transform* house = nullptr;
};

}  // namespace gametest
