/*
 * Drives the panel's tabs through weakly held references. Show asks the live tabs what they offer
 * and hands over to ChooseTab, which stores the choice and passes it on to them; Hide ends in the
 * same call with nothing shown. Tabs have to be added before Show to take part.
 */
#include "game/items/description/ItemDescriptionController.h"

#include "framework/controllers/ControllersManager.h"
#include "game/items/InventoryItemBase.h"

namespace game {

void ItemDescriptionController::Inject() {
    tabs_.clear();
    if (framework::ControllersManager* controllers = GetControllersManager())
        for (IItemDescriptorController* tab : controllers->GetAll<IItemDescriptorController>()) AddTab(*tab);
}

void ItemDescriptionController::AddTab(IItemDescriptorController& tab) {
    if (auto* object = dynamic_cast<platform::Object*>(&tab)) tabs_.emplace_back(object);
}

std::vector<IItemDescriptorController*> ItemDescriptionController::LiveTabs() const {
    std::vector<IItemDescriptorController*> live;
    // A destroyed tab reads as null and is left out of the result, though its entry stays in
    // tabs_.
    for (const auto& weak : tabs_)
        if (auto* tab = dynamic_cast<IItemDescriptorController*>(weak.Get())) live.push_back(tab);
    return live;
}

void ItemDescriptionController::Show(const IItemBase& definition, InventoryItemBase* concreteItem) {
    // Kept as a plain pointer and passed on again by later ChooseTab calls, so the definition must
    // stay alive until Hide or the next Show.
    shown_ = &definition;
    concrete_ = concreteItem;
    available_.clear();
    for (IItemDescriptorController* tab : LiveTabs())
        if (tab->HasContent(definition)) available_.push_back(tab->TabId());
    ChooseTab(available_.empty() ? "" : available_.front());
}

void ItemDescriptionController::ChooseTab(const std::string& tabId) {
    chosen_ = tabId;
    for (IItemDescriptorController* tab : LiveTabs()) tab->ShowTab(shown_, chosen_);
}

void ItemDescriptionController::Hide() {
    shown_ = nullptr;
    concrete_ = nullptr;
    available_.clear();
    ChooseTab("");
}

}  // namespace game
