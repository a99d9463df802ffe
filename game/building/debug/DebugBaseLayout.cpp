/*
 * Swaps the whole base for a layout given as text, in two phases: parse and check everything in a
 * local collection, then clear, refill, save and redraw. A layout rejected in the first phase
 * returns before the model is touched.
 */
#include "game/building/debug/DebugBaseLayout.h"

#include <exception>
#include <memory>
#include <vector>

#include "game/building/BuildingCollectionStorage.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "platform/runtime/Log.h"

namespace game {

bool DebugBaseLayout::Load(const std::string& text, BuildingItemsModel& model, BuildingAssistant* assistant,
                           std::string& error) {
    BuildingCollectionStorage parsed;
    try {
        parsed = BuildingCollectionStorage::Deserialize(BuildingCollectionStorage::Decompress(text));
    } catch (const std::exception& failure) {
        error = std::string("The layout does not read: ") + failure.what();
        return false;
    }
    // Checked in full before anything is cleared, so one unknown name rejects the whole layout. A
    // look-up that throws counts the same as one that returns null.
    for (const auto& item : parsed.BuildingItems) {
        const BlueprintEntity* blueprint = nullptr;
        try {
            blueprint = item->GetBlueprint();
        } catch (const std::exception&) {
            blueprint = nullptr;
        }
        if (!blueprint) {
            error = "The layout names an unknown blueprint: '" + item->BlueprintName.value_or("") + "'";
            return false;
        }
    }
    // The drawn base goes with the old items; the new ones are loaded, not
    // built, so no build is announced for them.
    if (assistant)
        assistant->ClearBase();
    else
        model.ClearItems();
    for (auto& item : parsed.BuildingItems) model.Items().push_back(std::move(item));
    // The request has to come first, because SaveIfRequested goes by it; both follow the refill so
    // that the new items are what gets saved.
    model.RequestSave();
    model.SaveIfRequested();
    if (assistant) assistant->DrawBuildingItems();
    platform::Log::Info("[DebugBaseLayout] The base now holds " + std::to_string(model.Items().size()) + " items");
    return true;
}

} // namespace game
