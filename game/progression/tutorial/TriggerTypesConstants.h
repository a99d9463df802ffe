#pragma once
// The trigger types the game's code and tables use. Any other text an event
// carries is a trigger type too.

namespace game::tutorial::TriggerTypesConstants {

inline constexpr const char* QuestStarted = "quest_started";
inline constexpr const char* QuestCompleted = "quest_completed";
inline constexpr const char* CraftReceiptActive = "craft_receipt_active";
inline constexpr const char* CanCraftSelectedReciept = "can_craft_selected_reciept";
inline constexpr const char* AttackButtonPressed = "attack_button_pressed";
inline constexpr const char* UiElementState = "ui_element_state";
inline constexpr const char* ReceiptNotActive = "receipt_not_active";
inline constexpr const char* CurrentLocation = "current_location";
inline constexpr const char* UiElementPressed = "ui_element_pressed";
inline constexpr const char* ScreenClosed = "screen_closed";

}  // namespace game::tutorial::TriggerTypesConstants
