/*
 * Holds one pointer per kind of window and answers which of them is open. A window's destructor
 * removes it from the running engine's set.
 */
#include "screens/inventory/slots/GameWindows.h"

#include "game/items/InventoryManager.h"
#include "game/loot/BoxUI.h"
#include "platform/engine/Engine.h"
#include "screens/inventory/EngineOwned.h"

namespace game::inventory {
namespace {

// The inventory manager's loot window seen as the box window.
class ManagerLootWindow final : public IBoxWindow {
public:
    // A missing manager, loot window or visibility callback each counts as hidden.
    bool IsVisible() const override {
        const InventoryManager* manager = InventoryManager::Current();
        return manager && manager->lootWindow && manager->isLootWindowVisible && manager->isLootWindowVisible();
    }
    // Dereferences the manager and its loot window unchecked, so call it only after IsVisible
    // returned true.
    ItemCollectionBase& BoxCollection() override { return *InventoryManager::Current()->lootWindow; }
};

}  // namespace

IGameWindow::~IGameWindow() {
    // A window can outlive the engine at shutdown; without this check the set would be requested
    // when no engine exists.
    if (platform::Engine::CurrentOrNull()) GameWindows::Current().Forget(this);
}

GameWindows& GameWindows::Current() { return EngineOwned<GameWindows>(); }

IBoxWindow* GameWindows::VisibleBox() {
    // A registered box that is hidden gives null; the loot window is not tried in its place.
    if (box) return Visible(box);
    // Never destroyed: it must not leave a set at program exit.
    static ManagerLootWindow& managerLoot = *new ManagerLootWindow;
    return managerLoot.IsVisible() ? &managerLoot : nullptr;
}

bool GameWindows::IsExchangeCollection(const ItemCollectionBase* collection) const {
    // Visibility is not asked, so the collections are recognised while the exchange is closed too.
    return collection && raiderExchange && (&raiderExchange->First() == collection || &raiderExchange->Second() == collection);
}

// Runs from the base destructor, so it compares addresses only and calls nothing on the window.
void GameWindows::Forget(const IGameWindow* window) {
    if (box == window) box = nullptr;
    if (workbench == window) workbench = nullptr;
    if (craftingLayout == window) craftingLayout = nullptr;
    if (cardReader == window) cardReader = nullptr;
    if (transport == window) transport = nullptr;
    if (raiderExchange == window) raiderExchange = nullptr;
    if (scavenger == window) scavenger = nullptr;
    if (mechanism == window) mechanism = nullptr;
}

}  // namespace game::inventory
