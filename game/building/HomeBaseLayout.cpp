/*
 * Hands the saved base to the home-location manager when the scene starts. TakeFreshBase runs on
 * the model before the home is applied, and a short-lived HomeBaseItems wraps the model for that
 * one call. A missing model ends the start, while a missing home-location manager or a failed
 * placing is only logged, so the closing item count is still written.
 */
#include "game/building/HomeBaseLayout.h"

#include <exception>

#include "game/building/BuildingItemsModel.h"
#include "game/building/HomeBaseItems.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/state/HomeLocationManager.h"
#include "platform/runtime/Log.h"

namespace game {

void HomeBaseLayout::Start() {
    GameManager* manager = GameManager::Instance();
    BuildingItemsModel* model = manager ? manager->BuildingDataModel() : nullptr;
    if (!model) {
        platform::Log::Warning(std::string(kTag) + "No game manager: the base layout is not loaded", this);
        return;
    }
    // The home-location manager decides whether this home gets its start items.
    model->TakeFreshBase();
    HomeLocationManager* home = GameCore::Instance() ? GameCore::Instance()->GetHomeLocationManager() : nullptr;
    if (!home) {
        platform::Log::Warning(std::string(kTag) + "No home-location manager: no start items are placed", this);
    } else {
        // Holds only a reference to the model, so it stays local to this block.
        HomeBaseItems base(*model);
        try {
            // A result of 0 is not logged: nothing was placed on this entry.
            if (const int placed = home->ApplyHomeLocation(base); placed > 0)
                platform::Log::Info(std::string(kTag) + "A fresh home starts with " + std::to_string(placed) +
                                        " items",
                                    this);
        } catch (const std::exception& error) {
            // The setup flag is not set: the next entry completes the placing.
            platform::Log::Error(std::string(kTag) + "The start items were not all placed: " + error.what(), this);
        }
    }
    platform::Log::Info(std::string(kTag) + "The base layout holds " + std::to_string(model->CountItems()) + " items",
                        this);
}

} // namespace game
