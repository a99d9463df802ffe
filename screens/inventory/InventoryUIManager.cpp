/*
 * Connects the item world to the screen: it supplies the message table, a drop handler if the
 * world has none, and a function that shows the world's notices. The static getters give other
 * screens the scene's dialogs, menu and canvas through the bound manager. What the manager puts
 * into the world is taken back when it goes: the notice function in OnDisable, the drop handler in
 * the destructor. Both hooks are left alone if someone else filled them first.
 */
#include "screens/inventory/InventoryUIManager.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemDropHandler.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/ui/Canvas.h"
#include "services/time/TimeService.h"
#include "screens/inventory/dialogs/ConfirmationDialog.h"
#include "screens/inventory/dialogs/IntValDialog.h"
#include "screens/inventory/InventoryMessages.h"
#include "screens/inventory/InventorySettingsManager.h"
#include "screens/inventory/dialogs/NoticeUI.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

// Constructor and destructor are defined here because the header just forward-declares
// ItemDropHandlerBase, and the unique_ptr needs the complete type to delete it.
InventoryUIManager::InventoryUIManager() = default;
// The world holds a plain pointer to the handler that dropHandler_ is about to delete, so it must
// be cleared first. The comparison leaves a handler that someone else has installed since then in
// place.
InventoryUIManager::~InventoryUIManager() {
    ItemWorld* world = ItemWorld::Current();
    if (world && dropHandler_ && world->dropHandler == dropHandler_.get()) world->dropHandler = nullptr;
}

// Null means either that no manager is bound or that its canvas reference is empty; the getters
// below follow the same rule, so callers have to test the result.
platform::Canvas* InventoryUIManager::Canvas() {
    InventoryUIManager* manager = instance();
    return manager ? manager->canvas.Get() : nullptr;
}

ConfirmationDialog* InventoryUIManager::ConfirmDialog() {
    InventoryUIManager* manager = instance();
    return manager ? manager->confirmationDialog.Get() : nullptr;
}

IntValDialog* InventoryUIManager::AmountDialog() {
    InventoryUIManager* manager = instance();
    return manager ? manager->unstackDialog.Get() : nullptr;
}

InventoryContextMenu* InventoryUIManager::ContextMenu() {
    InventoryUIManager* manager = instance();
    return manager ? manager->contextMenu.Get() : nullptr;
}

NoticeUI* InventoryUIManager::Notices() {
    InventoryUIManager* manager = instance();
    return manager ? manager->noticeList.Get() : nullptr;
}

// Returns a reference to the world's own table, so a message asset applied later shows through it.
// The static table stands in while there is no world.
const LangDatabase& InventoryUIManager::GetMessages() {
    static const LangDatabase defaults;
    ItemWorld* world = ItemWorld::Current();
    return world ? world->langDatabase : defaults;
}

void InventoryUIManager::ToggleInventoryWindow() {
    // A window that is unset or already gone makes the button do nothing.
    if (windows::UIWindow* window = inventoryWindow.Get()) window->Toggle();
}

void InventoryUIManager::ToggleStatsWindow() {
    if (windows::UIWindow* window = statsWindow.Get()) window->Toggle();
}

// Without a world nothing is set up here, and this class does not try again by itself.
void InventoryUIManager::OnCreated() {
    ItemWorld* world = ItemWorld::Current();
    if (!world) return;
    // The table is copied into the world, so later changes to the asset do not show; with no asset
    // the world keeps the texts it has.
    if (InventoryMessages* asset = messages.Get()) world->langDatabase = asset->messages;
    if (!world->dropHandler) {
        auto handler = std::make_unique<ItemDropHandler>();
        // The layer is read once, when the handler is made. With no settings asset at hand,
        // Current() supplies the default of 26.
        handler->dropLayer = InventorySettingsManager::Current().droppedItemLayer;
        // The world gets the raw pointer before the move, because handler is null afterwards.
        // Ownership stays with dropHandler_.
        world->dropHandler = handler.get();
        dropHandler_ = std::move(handler);
    }
}

// Takes the notice hook just when it is free, so the first manager enabled keeps it and a second
// one leaves showsNotices_ false.
void InventoryUIManager::OnEnable() {
    ItemWorld* world = ItemWorld::Current();
    if (!world || world->showNotice) return;
    // The world may call the function after this manager is destroyed, so it captures a weak
    // reference and looks up manager and list at each notice. If either is gone, the notice is
    // dropped.
    platform::WeakRef<InventoryUIManager> self(this);
    world->showNotice = [self](const InventoryNotice& notice) {
        InventoryUIManager* manager = self.Get();
        NoticeUI* list = manager ? manager->noticeList.Get() : nullptr;
        if (!list) return;
        list->AddMessage(InventoryNoticeMessage(notice.titleKey, notice.messageKey, notice.duration, notice.color,
                                                services::TimeService::NowMs(), notice.parameters));
    };
    showsNotices_ = true;
}

// The flag tells whether this manager installed the hook, so one that found it taken does not
// clear another's. It is reset even when the world is already gone, which lets a later OnEnable
// start afresh.
void InventoryUIManager::OnDisable() {
    ItemWorld* world = ItemWorld::Current();
    if (world && showsNotices_) world->showNotice = nullptr;
    showsNotices_ = false;
}

}  // namespace game::inventory
