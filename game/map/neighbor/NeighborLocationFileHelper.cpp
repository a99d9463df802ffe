/*
 * Maps a building and step number to a text resource and parses it into a layout. Exists and Load
 * build the name through the same StepPath, so both look at the same resource.
 */
#include "game/map/neighbor/NeighborLocationFileHelper.h"

#include <exception>

#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"

HF_JSON_INSTANTIATE(game::Neighbor::Location);

namespace game {

namespace Neighbor {

Location ReadLayout(std::string_view json) {
    Location location;
    platform::Json::ReadInto(json, location);
    return location;
}

}  // namespace Neighbor

// For path "Neighbor/Building", number 4 and step 2 this gives "Neighbor/Building4/Step2".
std::string NeighborLocationFileHelper::StepPath(const std::string& path, std::int32_t number, std::int32_t step) {
    return path + std::to_string(number) + "/Step" + std::to_string(step);
}

// Only looks for the resource without parsing it, so Load can still return nothing for a step that
// exists.
bool NeighborLocationFileHelper::Exists(const std::string& path, std::int32_t number, std::int32_t step) {
    return platform::Resources::Load<platform::TextAsset>(StepPath(path, number, step)) != nullptr;
}

std::optional<Neighbor::Location> NeighborLocationFileHelper::Load(const std::string& path, std::int32_t number,
                                                                   std::int32_t step) {
    const std::string name = StepPath(path, number, step);
    const platform::TextAsset* text = platform::Resources::Load<platform::TextAsset>(name);
    if (!text) {
        platform::Log::Error("[Neighbor] The house step \"" + name + "\" is missing: nothing is built");
        return std::nullopt;
    }
    // A layout that fails to parse ends as an empty result, like a missing one, so callers have
    // one failure case to check and no exception derived from std::exception to catch.
    try {
        return Neighbor::ReadLayout(text->Text());
    } catch (const std::exception& error) {
        platform::Log::Error("[Neighbor] The house step \"" + name + "\" does not read (" + error.what() +
                             "): nothing is built");
        return std::nullopt;
    }
}

}  // namespace game
