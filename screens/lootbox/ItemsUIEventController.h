#pragma once
// Least stand-in of the item details the loot box cells ask for: ShowItem
// logs the item and keeps it as the last one asked, until the item screens
// bring their own controller.

#include <string>

#include "framework/controllers/ModellessController.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Transform;
}

namespace game::lootbox {

class ItemsUIEventController : public framework::ModellessSceneController {
    HF_TYPE_BODY(ItemsUIEventController)
public:
    void ShowItem(const std::string& itemName, platform::Transform* at);
    const std::string& LastShown() const { return lastShown_; }

private:
    std::string lastShown_;
};
HF_TYPE(ItemsUIEventController, "Scripts.Lootbox.View.ItemsUIEventController",
        HF_BASES(framework::ModellessSceneController), .module = "Game")

} // namespace game::lootbox
