/*
 * Fills one category tab and keeps its badge current. SetCategory stores the category that Refresh
 * reads, and Refresh runs again whenever the tab is enabled or the messenger reports changed
 * furniture. The colours are separate: the selected and unselected looks are set only through the
 * two Show methods.
 */
#include "game/building/hud/InventoryTypeToggleController.h"

#include <string>

#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/hud/OwnedFurniture.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "platform/ui/widgets/Toggle.h"

namespace game {
namespace {

// Built afresh for adding and for removing, so both must bind the same object and method.
MessengerHandler<void()> RefreshHandler(InventoryTypeToggleController& tab) {
    return MessengerHandler<void()>::Bind(tab, &InventoryTypeToggleController::Refresh);
}

} // namespace

void InventoryTypeToggleController::OnEnable() {
    // Counts at once, because changes made while the tab was disabled were not heard.
    Refresh();
    EventMessenger::AddListener(BuildingInventoryEvents::UPDATE_FURNITURE_ITEMS, RefreshHandler(*this));
}

void InventoryTypeToggleController::OnDisable() {
    if (auto* toggle = GetGameObject().GetComponent<platform::Toggle>()) toggle->onValueChanged.RemoveAllListeners();
    EventMessenger::RemoveListener(BuildingInventoryEvents::UPDATE_FURNITURE_ITEMS, RefreshHandler(*this));
}

void InventoryTypeToggleController::SetCategory(const BuildingCategory& buildingType) {
    category_ = buildingType;
    GetGameObject().SetName(category_.TitleKey);
    if (platform::Text* title = Title.Get()) title->SetText(category_.title());
    if (platform::Image* icon = Icon.Get()) icon->sprite = category_.Icon;
    if (auto* toggle = GetGameObject().GetComponent<platform::Toggle>()) toggle->SetIsOn(false);
    // The badge depends on the category's inventory type, so it is recounted after the category is
    // replaced.
    Refresh();
}

void InventoryTypeToggleController::Refresh() {
    // Stays zero for every category but furniture, which hides the badge; the count text then
    // keeps its old number.
    std::int32_t owned = 0;
    if (category_.InventoryType == BuildingInventoryType::Furniture) {
        BuildingAssistant* building = assistant.Get();
        owned = CountOwnedFurniture(building ? building : BuildingAssistant::Instance());
    }
    if (platform::GameObject* badge = Badge.Get()) badge->SetActive(owned != 0);
    if (owned != 0)
        if (platform::Text* count = BadgeCount.Get()) count->SetText(std::to_string(owned));
}

void InventoryTypeToggleController::ShowColour(platform::Color colour) {
    if (platform::Text* title = Title.Get()) title->SetColor(colour);
    if (platform::Image* icon = Icon.Get()) icon->SetColor(colour);
}

// With the default colours both looks are white and differ only in alpha, 150/255 (about 0.59)
// against 1.
void InventoryTypeToggleController::ShowUnselected() { ShowColour(UnselectedColor); }
void InventoryTypeToggleController::ShowSelected() { ShowColour(SelectedColor); }

} // namespace game
