/*
 * Chooses a neighbour building, reads its layout from a JSON resource and puts it together from
 * templates. Start reuses the number in the preferences or draws a new one, and that difference
 * travels on as isFirstTime, which decides how the container choosers are set up. Build works in a
 * fixed order: roofs, floors, carpets and garden beds, navigation surface, walls, remaining props.
 * The walls depend on the earlier steps, since they look up roof groups by number and snap their
 * stand points to the baked surface.
 */
#include "game/locations/raiders/NeighborLocationFromRaiders.h"

#include <algorithm>
#include <exception>

#include "game/core/prefs/PrefsStore.h"
#include "game/locations/raiders/AnothersWallObject.h"
#include "game/locations/raiders/GeneratorSelection.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/MathCodec.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

HF_JSON_INSTANTIATE(game::Location);

namespace game {

// Parse errors leave here as exceptions; LoadLayout turns them into an empty result.
Location ReadLocation(std::string_view json) {
    Location location;
    platform::Json::ReadInto(json, location);
    return location;
}

// A result of -1 means that no building has been stored yet.
std::int32_t NeighborLocationFromRaiders::BuildingNumberRaiders() { return PrefsStore::GetInt(kBuildingNumberKey, -1); }

std::int32_t NeighborLocationFromRaiders::PrevRaiderLocationNumber() {
    return PrefsStore::GetInt(kPreviousNumberKey, -1);
}

void NeighborLocationFromRaiders::SetBuildingNumber(std::int32_t value) { PrefsStore::SetInt(kBuildingNumberKey, value); }

bool NeighborLocationFromRaiders::InTable(std::int32_t number) {
    return std::find(kBuildingNumbers.begin(), kBuildingNumbers.end(), number) != kBuildingNumbers.end();
}

// Starting with pick equal to previous makes the loop run at least once, and it repeats until the
// number differs from the last one drawn. The table therefore needs at least two different
// numbers, or the loop would never end.
std::int32_t NeighborLocationFromRaiders::DrawBuildingNumber() {
    const std::int32_t previous = PrevRaiderLocationNumber();
    std::int32_t pick = previous;
    while (pick == previous)
        pick = kBuildingNumbers[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(kBuildingNumbers.size())))];
    PrefsStore::SetInt(kPreviousNumberKey, pick);
    return pick;
}

// Number 3 gives "NeighborBuildingsFromRaiders/Building3/Step0".
std::string NeighborLocationFromRaiders::LayoutPath(std::int32_t number) {
    return "NeighborBuildingsFromRaiders/Building" + std::to_string(number) + "/Step0";
}

std::optional<Location> NeighborLocationFromRaiders::LoadLayout(std::int32_t number) {
    const std::string path = LayoutPath(number);
    const platform::TextAsset* text = platform::Resources::Load<platform::TextAsset>(path);
    if (!text) {
        platform::Log::Error("[Raiders] The building layout \"" + path + "\" is missing: nothing is built");
        return std::nullopt;
    }
    try {
        return ReadLocation(text->Text());
    } catch (const std::exception& error) {
        platform::Log::Error("[Raiders] The building layout \"" + path + "\" does not read (" + error.what() +
                             "): nothing is built");
        return std::nullopt;
    }
}

void NeighborLocationFromRaiders::Start() {
    std::int32_t number = BuildingNumberRaiders();
    if (number != -1 && !InTable(number)) {
        platform::Log::Error("[Raiders] The stored building number " + std::to_string(number) + " under \"" +
                                 kBuildingNumberKey + "\" is not a building: another is drawn",
                             this);
        // A stored number that is not in the table is treated like none at all, so the building
        // also counts as a first visit.
        number = -1;
    }
    if (number == -1) {
        firstTime_ = true;
        number = DrawBuildingNumber();
        // The number is stored before the layout is loaded. Even if loading fails, the next Start
        // finds this number and no longer treats the visit as the first.
        SetBuildingNumber(number);
    }
    buildingNumber_ = number;
    platform::Log::Info("[Raiders] Building " + std::to_string(number) + (firstTime_ ? " (drawn now)" : ""), this);
    std::optional<Location> layout = LoadLayout(number);
    if (!layout) return;
    location_ = std::move(*layout);
    Build(location_, firstTime_);
}

// Returns none, without a log entry, when the template is missing, so callers must check. A null
// rotation leaves the one the instance came with.
platform::GameObject* NeighborLocationFromRaiders::Place(const std::string& prefabName, const platform::Vector3& position,
                                                         const platform::Quaternion* rotation) {
    const platform::Prefab* prefab = platform::Resources::Load<platform::Prefab>(kTemplateFolder + prefabName);
    if (!prefab) return nullptr;
    platform::GameObject* made = platform::Instantiate(*prefab, &GetTransform());
    if (!made) return nullptr;
    made->GetTransform().SetPosition(position);
    if (rotation) made->GetTransform().SetRotation(*rotation);
    return made;
}

// Only walls take their name here; containers behind a chooser get theirs through HandOver.
void NeighborLocationFromRaiders::GiveUniqueName(platform::GameObject& made, const std::string& uniqueName) {
    if (auto* wall = made.GetComponent<AnothersWallObject>()) wall->uniqueId = uniqueName;
}

namespace {

// Hands a container chooser its prop: a first build lets it choose and names
// every variant; a later one names only the plain variant.
void HandOver(GeneratorSelection& selection, const Mechanism& prop, bool isFirstTime) {
    // The name has to be set first, because NameVariants copies it into the containers. A later
    // build leaves the random setting as the template has it.
    selection.uniqueName = prop.UniqueName;
    if (isFirstTime) selection.random = true;
    selection.NameVariants(isFirstTime);
}

}  // namespace

void NeighborLocationFromRaiders::Build(const Location& location, bool isFirstTime) {
    built_ = true;
    // Group numbers from an earlier build must not lead walls to old roofs.
    roofGroups_.clear();
    const std::string roofPath = std::string(kTemplateFolder) + "Roof";
    const platform::Prefab* roof = platform::Resources::Load<platform::Prefab>(roofPath);
    if (!roof) {
        platform::Log::Error("[Raiders] The roof template \"" + roofPath + "\" is missing: the building has no roofs",
                             this);
    } else {
        for (const Roors& entry : location.Roofs) {
            platform::GameObject& group = platform::GameObject::Create("Roof" + std::to_string(entry.Number));
            // If a number occurs twice, the later group takes the entry, and walls can hide only
            // that one.
            roofGroups_[entry.Number] = platform::WeakRef<platform::GameObject>(&group);
            for (const platform::Vector3& point : entry.Positions)
                if (platform::GameObject* tile = platform::Instantiate(*roof, &group.GetTransform()))
                    tile->GetTransform().SetPosition(point);
        }
    }

    for (const Floor& floor : location.Floors) Place(floor.PrefabName, floor.Position, nullptr);

    std::vector<bool> placed(location.Mechanism.size(), false);
    for (std::size_t i = 0; i < location.Mechanism.size(); ++i) {
        const Mechanism& prop = location.Mechanism[i];
        if (prop.PrefabName != "Carpet" && prop.PrefabName != "Garden") continue;
        // Marked before placing, so that a prop whose template is missing is not tried again in
        // the last pass.
        placed[i] = true;
        platform::GameObject* made = Place(prop.PrefabName, prop.Position, &prop.Rotation);
        if (!made) continue;
        GiveUniqueName(*made, prop.UniqueName);
        if (auto* selection = made->GetComponent<GeneratorSelection>()) HandOver(*selection, prop, isFirstTime);
    }

    // The floors, carpets and garden beds stand: the walkable surface is baked
    // before the walls, which snap their approach points onto it.
    if (platform::NavMeshSurface* surface = navigationSurface.Get()) surface->BuildNavMesh();

    for (const Wall& entry : location.Walls) {
        platform::GameObject* made = Place(entry.PrefabName, entry.Position, &entry.Rotation);
        if (!made) continue;
        AnothersWallObject* wall = made->GetComponent<AnothersWallObject>();
        if (!wall) continue;
        for (InteractionSpot& spot : wall->interactionSpots)
            if (platform::Transform* stand = spot.standPoint.Get()) {
                platform::NavMeshHit hit;
                // A stand point with no walkable surface within 2 units stays where the template
                // put it.
                if (platform::NavMesh::SamplePosition(stand->Position(), hit, 2.0f, platform::NavMesh::AllAreas))
                    stand->SetPosition(hit.position);
            }
        wall->uniqueId = entry.UniqueName;
        for (const std::int32_t number : entry.Roofs) {
            const auto group = roofGroups_.find(number);
            // Unknown roof numbers are skipped. Without the roof template there are no groups, and
            // walls hide only what their own template lists.
            if (group != roofGroups_.end()) wall->hideOnDestroy.push_back(group->second);
        }
    }

    // Big boxes take the variants in turn, so six of them get 1, 2, 3, 4, 1, 2. The count moves on
    // only for a box that was placed and has a chooser. Because it follows the layout's order, the
    // same building gives each box the same number again as long as the same templates load.
    std::int32_t boxVariant = 1;
    for (std::size_t i = 0; i < location.Mechanism.size(); ++i) {
        if (placed[i]) continue;
        const Mechanism& prop = location.Mechanism[i];
        platform::GameObject* made = Place(prop.PrefabName, prop.Position, &prop.Rotation);
        if (!made) continue;
        GiveUniqueName(*made, prop.UniqueName);
        auto* selection = made->GetComponent<GeneratorSelection>();
        if (!selection) continue;
        if (prop.PrefabName == kBigBox) {
            // This only sets the wish; the chooser's Start follows it when random is on and
            // otherwise uses variant 0.
            selection->fixedVariant = boxVariant;
            boxVariant = boxVariant >= 4 ? 1 : boxVariant + 1;
        }
        HandOver(*selection, prop, isFirstTime);
    }
}

// None is returned both for an unknown number and for a group that has since been destroyed.
platform::GameObject* NeighborLocationFromRaiders::RoofGroup(std::int32_t number) const {
    const auto found = roofGroups_.find(number);
    return found == roofGroups_.end() ? nullptr : found->second.Get();
}

} // namespace game
