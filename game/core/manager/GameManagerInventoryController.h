#pragma once
// Saves every inventory: each container storage in the loaded scenes writes
// its container, then the whole PrefsStore snapshot is written and flushed.
// Hides every game window on request. Wired as a save section of the game
// manager (on its object); its Init and Load do nothing.
#include <string>
#include <vector>

#include "game/core/manager/ISaveSection.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/UIWindowField.h"

namespace game {

// A scene component that keeps one container's items and writes them on request.
class IContainerStorage {
public:
    virtual ~IContainerStorage() = default;
    virtual void SaveContainer() = 0;
    // Keeps the container under a lasting unique name from now on, loading
    // what was saved under it (a vehicle's trunk follows the vehicle). A
    // storage without lasting names ignores it.
    virtual void BindBox(const std::string& /*uniqueName*/) {}
};

class GameManagerInventoryController : public platform::Behaviour, public ISaveSection {
    HF_TYPE_BODY(GameManagerInventoryController)
public:
    // A storage that fails is logged; the others and the snapshot are still written.
    void SaveAll();
    // Hides the game windows through their Hide, in the order authored; a
    // window that is missing or gone is skipped.
    void HideAllWindows();
    // Shows the windows of the current player's equipment collection and of
    // the player's first inventory collection (inventoryWindows, in that
    // order); a window that is missing or gone is skipped.
    void ShowInventoryWindows();
    // A scene's bag window joins inventoryWindows while it lives (the lists
    // are authored in the start scene, which cannot name a later scene's
    // windows); windows gone with their scene are dropped on the way.
    void AddInventoryWindow(windows::UIWindow& window);
    void RemoveInventoryWindow(const windows::UIWindow& window);
    void Init() override {}
    void Load() override {}

    // The inventory, equipment, loot box, NPC item list, card reader, crafting,
    // scavenger, radio, raider trade, raider shop, repair, raider dialog and
    // raider attack windows, in the order they are hidden. Authored in the
    // start scene by window name (the windows live in later scenes): each is
    // found when first hidden and found again once its scene is gone.
    std::vector<windows::WindowField> gameWindows;
    // The equipment window, then the first inventory collection's window.
    std::vector<platform::WeakRef<windows::UIWindow>> inventoryWindows;
};
HF_TYPE(GameManagerInventoryController, "Survival.CoreLogic.GameManagerInventoryController",
        HF_BASES(platform::Behaviour, ISaveSection), .module = "Game")
HF_RECORD(GameManagerInventoryController, gameWindows, inventoryWindows)

} // namespace game
