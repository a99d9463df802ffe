#pragma once
// Event names the building windows, their HUD and the building assistant send
// each other through the messenger.

namespace game {

struct BuildingWindowEvents {
    static constexpr const char* OPEN_WINDOW = "OPEN_WINDOW";                  // window, isCloseOthers
    static constexpr const char* CLOSE_WINDOW = "CLOSE_WINDOW";                // window
    static constexpr const char* OPEN_BUILDING_WND = "OPEN_BUILDING_WND";      // isAutoBuild, optional inventory type
    static constexpr const char* CLOSE_BUILDING_WND = "CLOSE_BUILDING_WND";
    static constexpr const char* OPEN_CONFIRM_BUILDING_WND = "OPEN_CONFIRM_BUILDING_WND";
    static constexpr const char* CLOSE_CONFIRM_BUILDING_WND = "CLOSE_CONFIRM_BUILDING_WND";
    static constexpr const char* OPEN_MANAGE_BUILDING_WND = "OPEN_MANAGE_BUILDING_WND";
    static constexpr const char* CLOSE_MANAGE_BUILDING_WND = "CLOSE_MANAGE_BUILDING_WND";
    static constexpr const char* OPEN_MANAGE_FURNITURE_WND = "OPEN_MANAGE_FURNITURE_WND";
    static constexpr const char* CLOSE_MANAGE_FURNITURE_WND = "CLOSE_MANAGE_FURNITURE_WND";
    static constexpr const char* UNCHECK_ALL_INVENTORY_ITEM_TOGGLE = "UNCHECK_ALL_INVENTORY_ITEM_TOGGLE";
    static constexpr const char* UPDATE_BUILDING_HINT = "UPDATE_BUILDING_HINT";  // hint text
    static constexpr const char* SHOW_UI = "SHOW_UI";
    static constexpr const char* HIDE_UI = "HIDE_UI";
};

struct BuildingInventoryEvents {
    static constexpr const char* UPDATE_REQUIRED_INVENTORY_ITEM = "UPDATE_REQUIRED_INVENTORY_ITEM";  // blueprint
    static constexpr const char* UPDATE_FURNITURE_ITEMS = "UPDATE_FURNITURE_ITEMS";
    static constexpr const char* UPDATE_BUILDING_IMPROVE_INF = "UPDATE_BUILDING_IMPROVE_INF";
};

} // namespace game
