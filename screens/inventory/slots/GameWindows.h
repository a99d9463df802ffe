#pragma once
// The game windows a slot view asks about when an item is used or dropped:
// the loot box, the workbench and the layout crafting windows, the key-card
// reader, the transport, the raider exchange, the scavenger and the mechanism
// window. Each is a small interface its window implements; a window that is
// not registered counts as not visible. A window leaves the set when it is
// destroyed, so the set never points at a dead one.
//
// Without a registered box window the set stands in for the loot window that
// the inventory manager holds (its collection and its visibility).

#include <cstdint>

namespace game {
class InventoryItemBase;
class ItemCollectionBase;
}

namespace game::inventory {

class IGameWindow {
public:
    virtual ~IGameWindow();
    virtual bool IsVisible() const = 0;
};

class IBoxWindow : public IGameWindow {
public:
    virtual ItemCollectionBase& BoxCollection() = 0;
};

class IWorkbenchWindow : public IGameWindow {
public:
    virtual bool AddItem(InventoryItemBase& item) = 0;
    virtual bool SetRecipeItem(std::uint32_t index, InventoryItemBase& item) = 0;
    virtual void SetUpgradeItem(std::uint32_t index, InventoryItemBase& item) = 0;
    virtual void RemoveItem(InventoryItemBase& item) = 0;
    virtual void ClearResults() = 0;
};

class ICraftingLayoutWindow : public IGameWindow {
public:
    // Whether one of the shown blueprints needs a positive amount of the id.
    virtual bool AnyBlueprintRequires(std::uint32_t itemId) const = 0;
    virtual ItemCollectionBase& Ingredients() = 0;
};

class ICardReaderWindow : public IGameWindow {
public:
    virtual ItemCollectionBase& Reader() = 0;
};

class ITransportWindow : public IGameWindow {
public:
    virtual ItemCollectionBase& Fuel() = 0;
    virtual ItemCollectionBase& Items() = 0;
    virtual void Rebuild() = 0;
};

class IRaiderExchangeWindow : public IGameWindow {
public:
    virtual ItemCollectionBase& First() = 0;
    virtual ItemCollectionBase& Second() = 0;
};

class IScavengerWindow : public IGameWindow {
public:
    // True when the scavenger took the item.
    virtual bool GiveItem(InventoryItemBase& item) = 0;
};

class IMechanismWindow : public IGameWindow {
public:
    virtual void HighlightRequiredSlots(InventoryItemBase& item) = 0;
    virtual bool AddItem(std::uint32_t index, InventoryItemBase& item) = 0;
    virtual void ClearHighlights() = 0;
};

struct GameWindows {
    IBoxWindow* box = nullptr;
    IWorkbenchWindow* workbench = nullptr;
    ICraftingLayoutWindow* craftingLayout = nullptr;
    ICardReaderWindow* cardReader = nullptr;
    ITransportWindow* transport = nullptr;
    IRaiderExchangeWindow* raiderExchange = nullptr;
    IScavengerWindow* scavenger = nullptr;
    IMechanismWindow* mechanism = nullptr;

    // The running engine's set.
    static GameWindows& Current();

    // Each is null unless that window is registered and visible.
    IBoxWindow* VisibleBox();
    IWorkbenchWindow* VisibleWorkbench() const { return Visible(workbench); }
    ICraftingLayoutWindow* VisibleCraftingLayout() const { return Visible(craftingLayout); }
    ICardReaderWindow* VisibleCardReader() const { return Visible(cardReader); }
    ITransportWindow* VisibleTransport() const { return Visible(transport); }
    IRaiderExchangeWindow* VisibleRaiderExchange() const { return Visible(raiderExchange); }
    IScavengerWindow* VisibleScavenger() const { return Visible(scavenger); }
    IMechanismWindow* VisibleMechanism() const { return Visible(mechanism); }

    // Whether the collection is one of the raider exchange window's two.
    bool IsExchangeCollection(const ItemCollectionBase* collection) const;
    void Forget(const IGameWindow* window);

private:
    template <class T>
    static T* Visible(T* window) {
        return window && window->IsVisible() ? window : nullptr;
    }
};

}  // namespace game::inventory
