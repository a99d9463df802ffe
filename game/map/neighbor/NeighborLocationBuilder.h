#pragma once
// Assembles a neighbour's house from one layout step under the house root:
// roof groups per room (scene root "Roofs", "Roof" + room number), floors,
// carpets ("Сarpet", with a Cyrillic С) and garden beds, a navigation mesh
// rebuild, the walls (each hides the roofs it carries when it falls) and the
// other furniture, each piece a template under "StaticNeighborPrefabs/". A
// cell at row r, column c stands at local (2c + 1, 0, 2r + 1).
//
// A step reached by a break-in prices the grid for a route from the entrance
// (row 2, column 27) into one room of level 2 or less; DestroyRoute then
// wrecks the room's furniture and every wall and piece along the route.
//
// Faults are logged with the step's file and the piece: a piece off the grid
// is skipped, a repeated unique name keeps the first piece, a wall on the
// grid's edge records only its side inside the grid, and a break-in with no
// room of level 2 or less, or no way into one, is skipped. Missing templates
// are skipped silently.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/map/neighbor/NeighborLayout.h"
#include "game/map/neighbor/pathfind/Grid.h"
#include "game/map/neighbor/pathfind/Point.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class NavMeshSurface;
class Prefab;
}

namespace game {

class AnothersWallObject;
class GeneratorSelection;

class NeighborLocationBuilder : public platform::Behaviour {
    HF_TYPE_BODY(NeighborLocationBuilder)
public:
    static constexpr const char* PickaxeMessagesKey = "NumberMessagesPickaxe";
    static constexpr const char* kTemplateFolder = "StaticNeighborPrefabs/";
    static constexpr const char* kRoofTemplate = "NeighborPrefabs/Roof";
    static constexpr const char* kCarpet = "\xD0\xA1" "arpet";  // Cyrillic capital Es, then "arpet".
    static constexpr const char* kGarden = "Garden";
    static constexpr const char* kBigBox = "Big Box";
    static constexpr float kFreeCost = 0.00001f;
    static constexpr float kFurnitureCost = 0.4f;
    static constexpr float kLowRoomCost = 0.5f;
    static constexpr float kHighRoomCost = 1.0f;
    // The roof groups stand on the house root's corner, lifted onto the walls:
    // the shared roof template has its tile at its origin.
    static constexpr float kRoofHeight = 3.0f;
    static constexpr std::int32_t kEntranceRow = 2;
    static constexpr std::int32_t kEntranceColumn = 27;

    // Scene settings.
    platform::WeakRef<platform::Transform> houseRoot;
    platform::WeakRef<platform::NavMeshSurface> navigationSurface;

    // `source` names the step in the logs.
    void Build(Neighbor::Location& location, bool isFirstTime, bool isNeedDestroy, const std::string& source = {});
    // The route taken, empty when the break-in was skipped.
    std::vector<PathFind::Point> DestroyRoute(const Neighbor::Location& location);

    bool ShowPickaxeHints() const { return showPickaxeHints_; }
    const std::optional<PathFind::Grid>& PathGrid() const { return pathGrid_; }
    const Neighbor::Cell& CellSides(std::int32_t row, std::int32_t column) const;
    AnothersWallObject* BenchObject(const std::string& uniqueName) const;
    AnothersWallObject* WallObject(const std::string& uniqueName) const;
    platform::GameObject* RoofGroup(std::int32_t room) const;
    std::size_t BenchObjectCount() const { return benchObjects_.size(); }
    std::size_t WallObjectCount() const { return wallObjects_.size(); }
    std::vector<GeneratorSelection*> BigBoxes() const;

private:
    using Destructibles = std::map<std::string, platform::WeakRef<AnothersWallObject>>;

    void Reset();
    void PlaceRoofs(const Neighbor::Location& location);
    void PlaceBench(bool isFirstTime, const platform::Prefab& prefab, const Neighbor::Bench& bench);
    void PlaceWall(const platform::Prefab& prefab, const Neighbor::Wall& wall);
    void RecordSide(std::int32_t row, std::int32_t column, std::string Neighbor::Cell::*side, const std::string& name);
    // False (logged) for a piece off the grid or a repeat of a unique name.
    bool Admit(const std::string& kind, const std::string& name, const std::string& uniqueName, std::int32_t row,
               std::int32_t column);
    void Wreck(const std::string& benchName);
    platform::GameObject* Clone(const platform::Prefab& prefab, const std::string& name);

    std::map<std::int32_t, platform::WeakRef<platform::GameObject>> roofsByRoom_;
    std::optional<PathFind::Grid> pathGrid_;
    Destructibles benchObjects_;
    Destructibles wallObjects_;
    std::array<std::array<Neighbor::Cell, Neighbor::kGridSize>, Neighbor::kGridSize> cellSides_{};
    bool showPickaxeHints_ = false;
    std::vector<platform::WeakRef<GeneratorSelection>> bigBoxes_;
    std::set<std::string> uniqueNames_;
    std::string source_;
};
HF_TYPE(NeighborLocationBuilder, "Survival.Neighbor.NeighborLocationBuilder", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(NeighborLocationBuilder, houseRoot, navigationSurface)

}  // namespace game
