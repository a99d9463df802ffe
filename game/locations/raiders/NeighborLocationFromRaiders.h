#pragma once
// The building of a neighbour location held by raiders. On its first frame
// it takes the building number kept in the preferences, or draws one of the
// 29 layouts (never the one drawn last time) and keeps it, so every later
// visit builds the same building. The layout text then gives the roof
// groups (scene root, "Roof" + number), the floors, carpets and garden beds,
// a navigation mesh rebuild, the wreckable walls (each hides the roof groups
// it carries when it falls) and the other props; "Big_box" props take the
// container variants 1, 2, 3, 4, 1, ... in turn.
//
// Faults are logged with their path or key: a missing roof template skips
// the roofs, a missing or unreadable layout builds nothing, and a stored
// number outside the table is drawn again. A missing piece template skips
// that piece.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/locations/raiders/RaiderLayout.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class NavMeshSurface;
}

namespace game {

class NeighborLocationFromRaiders : public platform::Behaviour {
    HF_TYPE_BODY(NeighborLocationFromRaiders)
public:
    static constexpr std::array<std::int32_t, 29> kBuildingNumbers = {
        10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
        25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39};
    static constexpr const char* kBuildingNumberKey = "BuildingNumberRaiders";
    static constexpr const char* kPreviousNumberKey = "prevRaiderLocationNumber";
    static constexpr const char* kTemplateFolder = "NeighborPrefabs/";
    static constexpr const char* kBigBox = "Big_box";

    // Scene settings.
    platform::WeakRef<platform::NavMeshSurface> navigationSurface;

    static std::int32_t BuildingNumberRaiders();
    static std::int32_t PrevRaiderLocationNumber();
    static void SetBuildingNumber(std::int32_t value);
    static bool InTable(std::int32_t number);
    // A number of the table other than the previous draw; it becomes the previous draw.
    static std::int32_t DrawBuildingNumber();
    static std::string LayoutPath(std::int32_t number);
    // The layout of a number; none (logged with its path) when it is missing or does not read.
    static std::optional<Location> LoadLayout(std::int32_t number);

    void Build(const Location& location, bool isFirstTime);

    std::int32_t BuildingNumber() const { return buildingNumber_; }
    bool FirstTime() const { return firstTime_; }
    const Location& GetLocation() const { return location_; }
    void SetLocation(Location location) { location_ = std::move(location); }
    platform::GameObject* RoofGroup(std::int32_t number) const;
    std::size_t RoofGroupCount() const { return roofGroups_.size(); }
    bool Built() const { return built_; }

protected:
    void Start() override;

private:
    platform::GameObject* Place(const std::string& prefabName, const platform::Vector3& position,
                                const platform::Quaternion* rotation);
    void GiveUniqueName(platform::GameObject& made, const std::string& uniqueName);

    std::map<std::int32_t, platform::WeakRef<platform::GameObject>> roofGroups_;
    std::int32_t buildingNumber_ = -1;
    bool firstTime_ = false;
    bool built_ = false;
    Location location_;
};
HF_TYPE(NeighborLocationFromRaiders, "Survival.Raiders.NeighborLocationFromRaiders", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(NeighborLocationFromRaiders, navigationSurface)

} // namespace game
