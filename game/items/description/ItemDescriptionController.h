#pragma once
// The item description panel's controller, as far as its tabs need it: Show
// lists the tabs that have something for the definition (in registration
// order), chooses the first and tells every tab; ChooseTab switches; Hide
// tells every tab that none is chosen. Shown for an item object, it keeps
// that object as the concrete item (the stats tab reads its wear).

#include <string>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "framework/models/EmptyModel.h"
#include "game/items/description/IItemDescriptorController.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class InventoryItemBase;

class ItemDescriptionController : public framework::SceneController<framework::EmptyModel> {
    HF_TYPE_BODY(ItemDescriptionController)
public:
    // Takes every registered controller that is a tab.
    void Inject() override;
    void AddTab(IItemDescriptorController& tab);

    void Show(const IItemBase& definition, InventoryItemBase* concreteItem = nullptr);
    void ChooseTab(const std::string& tabId);
    void Hide();

    const std::vector<std::string>& AvailableTabs() const { return available_; }
    const std::string& ChosenTab() const { return chosen_; }
    // The item object shown, or none (a definition alone, or the object went).
    InventoryItemBase* ConcreteItem() const { return concrete_.Get(); }

private:
    std::vector<IItemDescriptorController*> LiveTabs() const;

    std::vector<platform::WeakRef<platform::Object>> tabs_;
    std::vector<std::string> available_;
    std::string chosen_;
    const IItemBase* shown_ = nullptr;
    platform::WeakRef<InventoryItemBase> concrete_;
};
HF_TYPE(ItemDescriptionController, "Survival.Description.ItemDescriptionController",
        HF_BASES(framework::SceneController<framework::EmptyModel>), .module = "Game")

}  // namespace game
