#pragma once
// The screen side of the inventory manager: the canvas that drags and
// raycasts use, the scene's confirmation and amount dialogs and its notice
// list (found in the scene on first use). When it wakes it hands the item
// world its message asset and sends the world's notices to the notice list;
// without a drop handler in the world it installs one that takes a dropped
// item out of the inventory.

#include <memory>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ManagerBase.h"

namespace platform {
class Canvas;
}
namespace game::windows {
class UIWindow;
}
namespace game {
class ItemDropHandlerBase;
struct LangDatabase;
}

namespace game::inventory {

class ConfirmationDialog;
class IntValDialog;
class InventoryContextMenu;
class InventoryMessages;
class NoticeUI;

class InventoryUIManager : public general::ManagerBase<InventoryUIManager> {
    HF_TYPE_BODY(InventoryUIManager)
public:
    InventoryUIManager();
    ~InventoryUIManager() override;

    platform::WeakRef<platform::Canvas> canvas;
    platform::WeakRef<ConfirmationDialog> confirmationDialog;
    platform::WeakRef<IntValDialog> unstackDialog;
    platform::WeakRef<NoticeUI> noticeList;
    platform::WeakRef<InventoryMessages> messages;
    // The window that shows the player's collections; the HUD's bag button toggles it
    // (scene message "ToggleInventoryWindow").
    platform::WeakRef<windows::UIWindow> inventoryWindow;
    // The player's stats window; the HUD's stats button toggles it (scene message "ToggleStatsWindow").
    platform::WeakRef<windows::UIWindow> statsWindow;
    // The item context menu that a slot opens; none leaves the menu out.
    platform::WeakRef<InventoryContextMenu> contextMenu;

    void ToggleInventoryWindow();
    void ToggleStatsWindow();

    // The canvas of the bound manager; null without one.
    static platform::Canvas* Canvas();
    static ConfirmationDialog* ConfirmDialog();
    static IntValDialog* AmountDialog();
    static InventoryContextMenu* ContextMenu();
    static NoticeUI* Notices();
    // The item world's message table (InventoryManager.GetMessages); a fresh table without a world.
    static const LangDatabase& GetMessages();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnCreated() override;

private:
    std::unique_ptr<ItemDropHandlerBase> dropHandler_;
    bool showsNotices_ = false;
};
HF_TYPE(InventoryUIManager, "Tessary.Inventory.UI.InventoryUIManager", HF_BASES(platform::Behaviour))
HF_RECORD(InventoryUIManager, canvas, confirmationDialog, unstackDialog, noticeList, messages, inventoryWindow,
          statsWindow, contextMenu)

}  // namespace game::inventory
