#include "screens/lootbox/ItemsUIEventController.h"

#include "platform/runtime/Log.h"

namespace game::lootbox {

void ItemsUIEventController::ShowItem(const std::string& itemName, platform::Transform* /*at*/) {
    lastShown_ = itemName;
    platform::Log::Info("[ItemsUIEventController] ShowItem \"" + itemName + "\"", this);
}

} // namespace game::lootbox
