#include "screens/crafting/standard/InventoryCraftingBlueprintUI.h"

#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void InventoryCraftingBlueprintUI::Repaint(const BlueprintEntity* blueprint) {
    blueprint_ = blueprint;
    if (platform::Text* label = nameText.Get()) label->SetText(blueprint ? blueprint->GetNameLocalize() : "");
    platform::Image* image = icon.Get();
    if (!image) return;
    const IItemBase* result = nullptr;
    if (blueprint && !blueprint->ResultItems.Items.empty())
        if (ItemController* items = ItemController::Controller())
            result = items->TryGetItemConfig(blueprint->ResultItems.Items.front().ItemId());
    image->sprite = result ? const_cast<platform::Sprite*>(result->ItemIcon()) : nullptr;
}

std::int32_t InventoryCraftingBlueprintUI::GetAccessLevel() const {
    return blueprint_ ? blueprint_->AccessLevel() : 0;
}

void InventoryCraftingBlueprintUI::SetNewShown(bool shown) {
    if (platform::GameObject* marker = newMarker.Get()) marker->SetActive(shown);
}

bool InventoryCraftingBlueprintUI::IsNewShown() const {
    const platform::GameObject* marker = newMarker.Get();
    return marker && marker->ActiveSelf();
}

void InventoryCraftingBlueprintUI::ResetStateForPool() {
    blueprint_ = nullptr;
    if (platform::Button* pressed = button.Get()) pressed->onClick.RemoveAllListeners();
}

} // namespace game
