/*
 * Builds a house from a layout and can then stage a break-in through it. Build clears the state of
 * the previous house, places the pieces in a fixed order around the navigation mesh bake, and
 * fills lookups from unique names to pieces and from cells to their surrounding walls and
 * furniture. DestroyRoute works on those lookups and on the priced path grid, so it has to follow
 * a Build with isNeedDestroy set. Objects are held by weak references, so a lookup can yield null
 * after its object is gone.
 */
#include "game/map/neighbor/NeighborLocationBuilder.h"

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "game/locations/raiders/GeneratorSelection.h"
#include "game/map/neighbor/PickaxeHint.h"
#include "game/map/neighbor/pathfind/Pathfinding.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"

namespace game {

namespace {

using Neighbor::Cell;
using Neighbor::OnGrid;

const platform::Prefab* Template(const std::string& name) {
    return platform::Resources::Load<platform::Prefab>(NeighborLocationBuilder::kTemplateFolder + name);
}

// Rows run along z and columns along x, each cell being 2 units wide: row 2, column 27 gives (55,
// 0, 5).
platform::Vector3 CellCentre(std::int32_t row, std::int32_t column) {
    return {2.0f * static_cast<float>(column) + 1.0f, 0.0f, 2.0f * static_cast<float>(row) + 1.0f};
}

// Shown wrecked: the piece falls and its container keeps no loot variant.
void ShowWrecked(AnothersWallObject& piece) {
    piece.DestroyWall();
    if (auto* variant = piece.GetComponent<GeneratorSelection>()) variant->random = false;
}

}  // namespace

// Clearing the path grid matters as much as clearing the lookups: DestroyRoute takes its presence
// as the sign that the current house was built for a break-in.
void NeighborLocationBuilder::Reset() {
    roofsByRoom_.clear();
    pathGrid_.reset();
    benchObjects_.clear();
    wallObjects_.clear();
    for (auto& row : cellSides_)
        for (Cell& cell : row) cell = Cell{};
    bigBoxes_.clear();
    uniqueNames_.clear();
}

const Neighbor::Cell& NeighborLocationBuilder::CellSides(std::int32_t row, std::int32_t column) const {
    // The empty cell is static because the method returns a reference, which must outlive the
    // call.
    static const Cell kNone{};
    if (!OnGrid(row, column)) return kNone;
    return cellSides_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

AnothersWallObject* NeighborLocationBuilder::BenchObject(const std::string& uniqueName) const {
    const auto found = benchObjects_.find(uniqueName);
    return found == benchObjects_.end() ? nullptr : found->second.Get();
}

AnothersWallObject* NeighborLocationBuilder::WallObject(const std::string& uniqueName) const {
    const auto found = wallObjects_.find(uniqueName);
    return found == wallObjects_.end() ? nullptr : found->second.Get();
}

platform::GameObject* NeighborLocationBuilder::RoofGroup(std::int32_t room) const {
    const auto found = roofsByRoom_.find(room);
    return found == roofsByRoom_.end() ? nullptr : found->second.Get();
}

std::vector<GeneratorSelection*> NeighborLocationBuilder::BigBoxes() const {
    std::vector<GeneratorSelection*> boxes;
    for (const auto& box : bigBoxes_)
        if (GeneratorSelection* alive = box.Get()) boxes.push_back(alive);
    return boxes;
}

bool NeighborLocationBuilder::Admit(const std::string& kind, const std::string& name, const std::string& uniqueName,
                                    std::int32_t row, std::int32_t column) {
    const std::string piece = kind + " \"" + name + "\"" + (uniqueName.empty() ? "" : " (" + uniqueName + ")");
    // The grid test comes before the name is registered, so a piece off the grid does not use up
    // its unique name. Passing it is also what lets PlaceBench index cellSides_ without a check of
    // its own.
    if (!OnGrid(row, column)) {
        platform::Log::Error("[Neighbor] " + source_ + ": the " + piece + " at " + std::to_string(row) + ", " +
                                 std::to_string(column) + " is off the house grid: it is skipped",
                             this);
        return false;
    }
    // Pieces without a unique name may repeat freely. Named walls and benches share one set, so a
    // wall and a bench cannot both be placed under the same name.
    if (uniqueName.empty()) return true;
    if (!uniqueNames_.insert(uniqueName).second) {
        platform::Log::Error("[Neighbor] " + source_ + ": the " + piece +
                                 " repeats a unique name: the first piece of that name stays",
                             this);
        return false;
    }
    return true;
}

platform::GameObject* NeighborLocationBuilder::Clone(const platform::Prefab& prefab, const std::string& name) {
    platform::Transform* root = houseRoot.Get();
    // Without a configured house root the pieces hang under the builder's own transform, and their
    // local positions count from there.
    platform::GameObject* made = platform::Instantiate(prefab, root ? root : &GetTransform());
    if (made) made->SetName(name);
    return made;
}

void NeighborLocationBuilder::PlaceRoofs(const Neighbor::Location& location) {
    const platform::Prefab* roof = platform::Resources::Load<platform::Prefab>(kRoofTemplate);
    platform::GameObject& roofs = platform::GameObject::Create("Roofs");
    for (const Neighbor::Room& room : location.Rooms) {
        platform::GameObject& group = platform::GameObject::Create("Roof" + std::to_string(room.RoomNumber));
        group.GetTransform().SetParent(&roofs.GetTransform());
        group.GetTransform().SetPosition({-30.0f, kRoofHeight, -30.0f});
        // emplace keeps the first group under a repeated number. The later group still gets its
        // tiles, but no wall can find it through RoofGroup, so it stays when walls fall.
        if (!roofsByRoom_.emplace(room.RoomNumber, platform::WeakRef<platform::GameObject>(&group)).second)
            platform::Log::Error("[Neighbor] " + source_ + ": room number " + std::to_string(room.RoomNumber) +
                                     " repeats: its walls carry the first room's roof",
                                 this);
        // The group is registered before this test, so walls can still link to a room's roof group
        // when the tile template is missing.
        if (!roof) continue;
        for (const Cell& cell : room.Cells)
            if (platform::GameObject* tile = platform::Instantiate(*roof, &group.GetTransform()))
                tile->GetTransform().SetLocalPosition(CellCentre(cell.Row, cell.Column));
    }
}

void NeighborLocationBuilder::Build(Neighbor::Location& location, bool isFirstTime, bool isNeedDestroy,
                                    const std::string& source) {
    // Must come first: Admit compares against uniqueNames_, and names left from the previous house
    // would reject pieces of this one.
    Reset();
    source_ = source.empty() ? std::string("the house step") : source;
    // A missing counter reads as 0, so hints are shown until the stored number passes 2.
    showPickaxeHints_ = PrefsStore::GetInt(PickaxeMessagesKey, 0) <= 2;
    // Indexed by row, then column. Cells that get no other price keep the free cost.
    std::vector<std::vector<float>> costs(Neighbor::kGridSize, std::vector<float>(Neighbor::kGridSize, kFreeCost));

    PlaceRoofs(location);

    for (const Neighbor::Floor& floor : location.Floors) {
        // A floor's PosX runs along the columns, its PosZ along the rows.
        if (!Admit("floor", floor.Name, {}, floor.PosZ, floor.PosX)) continue;
        const platform::Prefab* prefab = Template(floor.Name);
        if (!prefab) continue;
        if (platform::GameObject* made = Clone(*prefab, floor.Name))
            made->GetTransform().SetLocalPosition(CellCentre(floor.PosZ, floor.PosX));
    }

    // Carpets and garden beds are part of the walkable surface: they go
    // before the mesh is baked and leave the list of the other furniture.
    std::vector<Neighbor::Bench> remaining;
    for (const Neighbor::Bench& bench : location.Benches) {
        // This runs before Admit, so it needs its own grid test. A bench is priced here even if it
        // is later skipped for a repeated name or a missing template.
        if (isNeedDestroy && OnGrid(bench.PosX, bench.PosZ))
            costs[static_cast<std::size_t>(bench.PosX)][static_cast<std::size_t>(bench.PosZ)] = kFurnitureCost;
        if (bench.Name != kCarpet && bench.Name != kGarden) {
            remaining.push_back(bench);
            continue;
        }
        if (!Admit("bench", bench.Name, bench.UniqueName, bench.PosX, bench.PosZ)) continue;
        if (const platform::Prefab* prefab = Template(bench.Name)) PlaceBench(isFirstTime, *prefab, bench);
    }
    // The caller's layout is changed: after Build its bench list no longer holds carpets or garden
    // beds, and the second bench loop below relies on that to avoid placing them twice.
    location.Benches = remaining;

    // Walls and the remaining furniture do not exist yet, so they do not shape the mesh. The bake
    // also has to precede the walls because PlaceWall snaps stand points onto it.
    if (platform::NavMeshSurface* surface = navigationSurface.Get()) surface->BuildNavMesh();

    // Walls need the roof groups from PlaceRoofs to be registered already. They are admitted
    // before the remaining furniture, so a wall wins a unique name that such a bench repeats.
    for (const Neighbor::Wall& wall : location.Walls) {
        if (!Admit("wall", wall.Name, wall.UniqueName, wall.PosX, wall.PosZ)) continue;
        if (const platform::Prefab* prefab = Template(wall.Name)) PlaceWall(*prefab, wall);
    }
    for (const Neighbor::Bench& bench : location.Benches) {
        if (!Admit("bench", bench.Name, bench.UniqueName, bench.PosX, bench.PosZ)) continue;
        if (const platform::Prefab* prefab = Template(bench.Name)) PlaceBench(isFirstTime, *prefab, bench);
    }

    // PlaceBench fills this list only on a first build, so later builds leave the boxes alone. One
    // box is drawn to differ from the rest.
    if (!bigBoxes_.empty()) {
        GeneratorSelection* box =
            bigBoxes_[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(bigBoxes_.size())))].Get();
        // The other boxes keep variant 1. With 5 variants the drawn box gets 2, 3 or 4; with 2 or
        // fewer there is nothing above 1 to draw and it keeps 1 as well.
        if (box && box->variants.size() > 2)
            box->fixedVariant = platform::Random::Range(2, static_cast<int>(box->variants.size()));
    }

    if (!isNeedDestroy) return;
    // Room prices are written last and replace the furniture price in the same cell. A bench in a
    // level 2 room ends at 0.5 and one in a level 3 room at 1.0, so 0.4 remains only for furniture
    // outside the rooms.
    for (const Neighbor::Room& room : location.Rooms)
        for (const Cell& cell : room.Cells)
            if (OnGrid(cell.Row, cell.Column))
                costs[static_cast<std::size_t>(cell.Row)][static_cast<std::size_t>(cell.Column)] =
                    room.Level > 2 ? kHighRoomCost : kLowRoomCost;
    // The grid is created after all prices are set, and only for a break-in step.
    pathGrid_.emplace(Neighbor::kGridSize, Neighbor::kGridSize, costs);
}

void NeighborLocationBuilder::PlaceBench(bool isFirstTime, const platform::Prefab& prefab,
                                         const Neighbor::Bench& bench) {
    platform::GameObject* made = Clone(prefab, bench.Name + " " + platform::FloatToRoundTrip(bench.Rotation));
    if (!made) return;
    made->GetTransform().SetLocalPosition(CellCentre(bench.PosX, bench.PosZ));
    made->GetTransform().SetRotation(platform::Quaternion::Euler(0.0f, bench.Rotation, 0.0f));
    // Records the piece actually placed, which DestroyRoute later compares with the bench named in
    // the layout.
    cellSides_[static_cast<std::size_t>(bench.PosX)][static_cast<std::size_t>(bench.PosZ)].Bench = bench.UniqueName;

    if (auto* piece = made->GetComponent<AnothersWallObject>()) {
        piece->uniqueId = bench.UniqueName;
        piece->name = bench.Name;
        benchObjects_[bench.UniqueName] = platform::WeakRef<AnothersWallObject>(piece);
        if (showPickaxeHints_) {
            // The hint sits on the template's anchor when there is one, otherwise on the piece
            // itself; its target is the piece in both cases.
            platform::Transform* anchor = made->GetTransform().Find("HintAnchor");
            platform::GameObject& holder = anchor ? anchor->GetGameObject() : *made;
            holder.AddComponent<PickaxeHint>().SetTarget(piece);
        }
    }

    auto* variant = made->GetComponent<GeneratorSelection>();
    if (!variant) return;
    variant->uniqueName = bench.UniqueName;
    // Variants are made random only on the first build. Later builds leave the template's random
    // and fixedVariant settings untouched.
    if (!isFirstTime) {
        variant->NameVariants(false);
        return;
    }
    if (bench.Name == kBigBox) {
        variant->fixedVariant = 1;
        bigBoxes_.emplace_back(variant);
    }
    variant->random = true;
    variant->NameVariants(true);
}

void NeighborLocationBuilder::RecordSide(std::int32_t row, std::int32_t column, std::string Neighbor::Cell::*side,
                                         const std::string& name) {
    // The neighbour cell of a wall on the grid's edge lies outside: only the inner side is kept.
    if (!OnGrid(row, column)) return;
    cellSides_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].*side = name;
}

// A wall stands on the edge between two cells and is recorded in both, so it is found from either
// side. A "Top" wall at row 2, column 3 has x = 6 and z = 4 and stands at (7, 0, 6), the same spot
// as a "Bottom" wall at row 3, column 3. It becomes the top side of the first cell and the bottom
// side of the second.
void NeighborLocationBuilder::PlaceWall(const platform::Prefab& prefab, const Neighbor::Wall& wall) {
    platform::GameObject* made = Clone(prefab, wall.Name + " " + wall.Rotation);
    if (!made) return;
    const std::int32_t r = wall.PosX;
    const std::int32_t c = wall.PosZ;
    const float x = 2.0f * static_cast<float>(c);
    const float z = 2.0f * static_cast<float>(r);
    platform::Transform& transform = made->GetTransform();
    const std::string& id = wall.UniqueName;
    if (wall.Rotation == "Top") {
        transform.SetLocalPositionAndRotation({x + 1, 0, z + 2}, platform::Quaternion::Euler(0, 180, 0));
        RecordSide(r, c, &Cell::TopWall, id);
        RecordSide(r + 1, c, &Cell::BottomWall, id);
    } else if (wall.Rotation == "Left") {
        transform.SetLocalPositionAndRotation({x, 0, z + 1}, platform::Quaternion::Euler(0, 90, 0));
        RecordSide(r, c, &Cell::LeftWall, id);
        RecordSide(r, c - 1, &Cell::RightWall, id);
    } else if (wall.Rotation == "Right") {
        transform.SetLocalPositionAndRotation({x + 2, 0, z + 1}, platform::Quaternion::Euler(0, 270, 0));
        RecordSide(r, c, &Cell::RightWall, id);
        RecordSide(r, c + 1, &Cell::LeftWall, id);
    } else if (wall.Rotation == "Bottom") {
        transform.SetLocalPositionAndRotation({x + 1, 0, z}, platform::Quaternion::Euler(0, 0, 0));
        RecordSide(r, c, &Cell::BottomWall, id);
        RecordSide(r - 1, c, &Cell::TopWall, id);
    } else {
        // An unknown rotation puts the wall in the middle of its cell with no side recorded, so a
        // break-in route does not find it as a crossed wall.
        transform.SetLocalPosition({x + 1, 0, z + 1});
    }

    AnothersWallObject* piece = made->GetComponent<AnothersWallObject>();
    if (!piece) return;
    wallObjects_[id] = platform::WeakRef<AnothersWallObject>(piece);
    // Moves each stand point to the mesh position found within 2 units, so that it lies on
    // walkable ground. A point with no mesh that near stays where the template put it.
    for (InteractionSpot& spot : piece->interactionSpots)
        if (platform::Transform* stand = spot.standPoint.Get()) {
            platform::NavMeshHit hit;
            if (platform::NavMesh::SamplePosition(stand->Position(), hit, 2.0f, platform::NavMesh::AllAreas))
                stand->SetPosition(hit.position);
        }
    piece->uniqueId = id;
    // A wall that lists no roofs keeps the hideOnDestroy entries of its template; otherwise the
    // list is rebuilt from the layout.
    if (wall.Roofs.empty()) return;
    piece->hideOnDestroy.clear();
    // Rooms without a group are left out, so the list can be shorter than wall.Roofs. DestroyRoute
    // reads its length to recognise outer walls.
    for (const std::int32_t room : wall.Roofs)
        if (platform::GameObject* group = RoofGroup(room)) piece->hideOnDestroy.emplace_back(group);
}

void NeighborLocationBuilder::Wreck(const std::string& benchName) {
    if (benchName.empty()) return;
    if (AnothersWallObject* piece = BenchObject(benchName)) ShowWrecked(*piece);
}

// Picks a room, then a cell in it with an outer wall, wrecks the room's furniture and then
// whatever the route crosses. The checks that can skip the break-in come before the first Wreck
// call, so a skipped one leaves the house whole.
std::vector<PathFind::Point> NeighborLocationBuilder::DestroyRoute(const Neighbor::Location& location) {
    if (!pathGrid_) {
        platform::Log::Error("[Neighbor] " + source_ + ": a break-in needs a step built for one: it is skipped", this);
        return {};
    }
    std::vector<const Neighbor::Room*> open;
    for (const Neighbor::Room& room : location.Rooms)
        if (room.Level <= 2) open.push_back(&room);
    if (open.empty()) {
        platform::Log::Warning("[Neighbor] " + source_ + " has no room of level 2 or less: no break-in", this);
        return {};
    }
    const Neighbor::Room& room = *open[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(open.size())))];

    std::vector<const Cell*> candidates;
    for (const Cell& cell : room.Cells) {
        for (const std::string* side : {&cell.TopWall, &cell.LeftWall, &cell.RightWall, &cell.BottomWall}) {
            const AnothersWallObject* wall = side->empty() ? nullptr : WallObject(*side);
            // A wall that hides exactly one roof group belongs to a single room and so counts as
            // an outer wall; one between two rooms carries two groups.
            if (!wall || wall->hideOnDestroy.size() != 1) continue;
            // A cell whose layout names a bench qualifies only if that bench was really placed
            // there; a cell without one always passes this test.
            const bool placed = cell.Bench.empty() || CellSides(cell.Row, cell.Column).Bench == cell.Bench;
            // The cell is added once per qualifying side, so a corner cell with two outer walls is
            // twice as likely to be drawn as a cell with one.
            if (placed && OnGrid(cell.Row, cell.Column)) candidates.push_back(&cell);
        }
    }
    if (candidates.empty()) {
        platform::Log::Warning("[Neighbor] " + source_ + ": room " + std::to_string(room.RoomNumber) +
                                   " has no outer wall to break in through: no break-in",
                               this);
        return {};
    }
    // The whole room is looted.
    for (const Cell& cell : room.Cells) Wreck(cell.Bench);
    const Cell& target = *candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
    std::vector<PathFind::Point> route = PathFind::Pathfinding::FindPath(
        *pathGrid_, PathFind::Point(kEntranceRow, kEntranceColumn), PathFind::Point(target.Row, target.Column));
    platform::Log::Info("[Neighbor] Break-in into room " + std::to_string(room.RoomNumber) + " at " +
                            std::to_string(target.Row) + ", " + std::to_string(target.Column) + ": " +
                            std::to_string(route.size()) + " cells",
                        this);

    for (std::size_t i = 0; i < route.size(); ++i) {
        const PathFind::Point& point = route[i];
        const Cell& sides = CellSides(point.x, point.y);
        Wreck(sides.Bench);
        // The first cell has no predecessor, so no wall is crossed to reach it; only its furniture
        // is wrecked.
        if (i == 0) continue;
        const PathFind::Point& previous = route[i - 1];
        const std::string* crossed = nullptr;
        // The side is named from the cell being entered. Going from (2, 27) to (2, 26), the
        // previous y is one higher, so the right wall of (2, 26) falls; going from row 2 to row 3,
        // the bottom wall of the row 3 cell falls.
        if (previous.y == point.y - 1) crossed = &sides.LeftWall;
        else if (previous.y == point.y + 1) crossed = &sides.RightWall;
        else if (previous.x == point.x - 1) crossed = &sides.BottomWall;
        else if (previous.x == point.x + 1) crossed = &sides.TopWall;
        if (crossed && !crossed->empty())
            if (AnothersWallObject* wall = WallObject(*crossed)) ShowWrecked(*wall);
    }
    return route;
}

}  // namespace game
