#include "game/building/HomeBaseLayout.h"

#include "game/building/BasicLocationSettings.h"
#include "game/building/BuildingItemsModel.h"
#include "game/core/manager/GameManager.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"

namespace game {

void HomeBaseLayout::Start() {
    GameManager* manager = GameManager::Instance();
    BuildingItemsModel* model = manager ? manager->BuildingDataModel() : nullptr;
    if (!model) {
        platform::Log::Warning(std::string(kTag) + "No game manager: the base layout is not loaded", this);
        return;
    }
    if (model->TakeFreshBase()) {
        if (const auto* settings = platform::Resources::Load<BasicLocationSettings>(BasicLocationSettings::kResourceName))
            platform::Log::Info(std::string(kTag) + "A fresh home starts with " +
                                    std::to_string(settings->PlaceStartItems(*model)) + " items",
                                this);
        else
            platform::Log::Warning(std::string(kTag) + "No BasicLocationSettings: the fresh home starts empty", this);
    }
    platform::Log::Info(std::string(kTag) + "The base layout holds " + std::to_string(model->CountItems()) + " items",
                        this);
}

} // namespace game
