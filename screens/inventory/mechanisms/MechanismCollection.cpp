/*
 * Drives the mechanism window around a private container that borrows the items of the opener's
 * store. Open moves them in; hiding, releasing or binding to another opener moves them back. The
 * blueprint supplies the requirements, and mechanism_ answers what fits, what is collected and
 * whether all is complete. Drops and fills end in Refresh, which repaints the slots and decides
 * the buttons anew. Awake prepares the container, so it has to run before Open.
 */
#include "screens/inventory/mechanisms/MechanismCollection.h"

#include "screens/inventory/mechanisms/ItemCollectionContainer.h"

#include <utility>

#include "game/actors/mechanisms/MechanismButtons.h"
#include "game/actors/mechanisms/MechanismUnitSources.h"
#include "game/building/mechanisms/MechanismFinish.h"
#include "game/core/manager/GameManager.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/GameEventRecords.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "framework/events/EventManager.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/mechanisms/MechanismTrigger.h"
#include "screens/inventory/mechanisms/SlotMoves.h"
#include "screens/inventory/slots/ItemCollectionSlotTrader.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

namespace {

// Null when no engine is running; callers then treat the storage as having nothing to give.
HomeStorageInventory* Storage() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<HomeStorageInventory>() : nullptr;
}

const IItemBase* Definition(std::uint32_t id) {
    ItemController* items = ItemController::Controller();
    return items ? items->TryGetItemConfig(id) : nullptr;
}

void SetActive(platform::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

// Missing units show the item faded.
constexpr float kMissingIconAlpha = 0.6f;

}  // namespace

// mechanism_ keeps working on *items_, so items_ must be constructed first. Members are built in
// declaration order, which means items_ has to stay declared above mechanism_.
MechanismCollection::MechanismCollection() : items_(std::make_unique<ItemCollectionContainer>()), mechanism_(*items_) {}

// Defined here, where the collection type is complete: the class header only forward-declares it,
// and unique_ptr needs the full type to delete it.
MechanismCollection::~MechanismCollection() = default;

void MechanismCollection::Awake() {
    items_->collectionName = kItemsName;
    // Name, grid setting and size are all set before the container's own Awake, so that it starts
    // up with them.
    items_->ignoreGridBounds = true;
    items_->InitialCollectionSize(slots);
    items_->Awake();
    // One flag per slot; before this runs the list is empty and no index counts as highlighted.
    highlighted_.assign(slots, false);
    mechanism_.onItemEntered = [this](InventoryItemBase& item) { OnItemEntered(item); };
    GameWindows::Current().mechanism = this;
    if (auto* window = GetComponent<windows::UIWindow>()) {
        window->AddOnShow({this, &MechanismCollection::OnShown});
        window->AddOnHide({this, &MechanismCollection::OnHidden});
    }
    if (platform::Button* b = finishButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &MechanismCollection::OnFinishClicked));
    if (platform::Button* b = fillFromInventoryButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &MechanismCollection::FillFromInventory));
    if (platform::Button* b = fillFromStorageButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &MechanismCollection::FillFromStorage));
    if (platform::Button* b = closeButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &MechanismCollection::Close));
    if (platform::Button* b = rewardButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &MechanismCollection::ShowRewardDescription));
    Refresh();
}

void MechanismCollection::Update() {
    // Retries a paint that found no slot views yet, but only while the window can be seen.
    if (paintPending_ && IsVisible()) PaintSlots();
}

void MechanismCollection::OnDestroy() {
    if (auto* window = GetComponent<windows::UIWindow>()) {
        window->RemoveOnShow({this, &MechanismCollection::OnShown});
        window->RemoveOnHide({this, &MechanismCollection::OnHidden});
    }
    // The placed items outlive the window in their trigger's store.
    Release();
    // The cast picks the interface part of this object, whose address can differ from that of the
    // whole object under multiple inheritance.
    GameWindows::Current().Forget(static_cast<IMechanismWindow*>(this));
}

bool MechanismCollection::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    return GetGameObject().ActiveInHierarchy();
}

void MechanismCollection::Open(MechanismTrigger& opener, const BlueprintEntity* blueprint) {
    // Another opener's items must leave the container before these move in, or two mechanisms
    // would share the slots. Reopening for the same trigger skips this.
    if (opener_.Get() != &opener) Release();
    opener_ = &opener;
    openerName_ = opener.uniqueName;
    blueprint_ = blueprint;
    MoveSlots(opener.Store(), *items_);
    lent_ = true;
    // Set after the items have moved in and before Arrange, which sorts them by these
    // requirements. Without a blueprint the list and the name are empty.
    mechanism_.SetRequirements(blueprint ? MechanismFinish::Requirements(*blueprint) : std::vector<MechanismRequirement>{},
                               blueprint ? std::to_string(blueprint->Config().BlueprintId) : std::string());
    // An item that does not belong in its slot goes back to the bag, or stays with the mechanism.
    if (InventoryManager* bag = InventoryManager::Current())
        mechanism_.Arrange(MechanismSlots::BagOrCollection(*bag, *items_));
    ShowHeader();
    Refresh();
}

const IItemBase* MechanismCollection::Reward() const {
    // Null without a blueprint, without result items, or when the first result is unknown to the
    // catalogue; callers treat all three alike.
    if (!blueprint_ || blueprint_->ResultItems.Items.empty()) return nullptr;
    return Definition(blueprint_->ResultItems.Items.front().ItemId());
}

std::optional<std::uint32_t> MechanismCollection::RewardId() const {
    if (const IItemBase* reward = Reward()) return reward->ID();
    return std::nullopt;
}

void MechanismCollection::ShowHeader() {
    const IItemBase* reward = Reward();
    if (platform::Image* icon = headerIcon.Get()) {
        // The cast is needed because the image takes a non-const sprite while the definition hands
        // out a const one. Without a reward the whole icon object is hidden, so no blank image
        // shows.
        icon->sprite = reward ? const_cast<platform::Sprite*>(reward->ItemIcon()) : nullptr;
        SetActive(icon, reward != nullptr);
    }
    // Cleared without a reward, so the text of the previously opened mechanism does not linger.
    if (platform::Text* name = headerName.Get()) name->SetText(reward ? reward->NameLocalize() : std::string());
    if (platform::Text* description = headerDescription.Get())
        description->SetText(reward ? reward->Description() : std::string());
    if (platform::Image* icon = rewardIcon.Get()) {
        icon->sprite = reward ? const_cast<platform::Sprite*>(reward->ItemIcon()) : nullptr;
        SetActive(icon, reward != nullptr);
    }
    if (platform::Button* button = rewardButton.Get()) button->interactable = reward != nullptr;
}

void MechanismCollection::ShowRewardDescription() {
    const IItemBase* reward = Reward();
    ItemDescriptionController* descriptions = ItemDescriptionController::Controller();
    if (!reward || !descriptions) return;
    platform::Button* button = rewardButton.Get();
    descriptions->ShowItem(reward, button ? button->GetGameObject().GetComponent<platform::RectTransform>() : nullptr);
}

ItemCollectionView* MechanismCollection::SlotsView() const {
    // Inactive children are searched too, so a hidden view is still found. Matching by collection
    // keeps a view of some other collection from being painted here.
    for (ItemCollectionView* view : GetGameObject().GetComponentsInChildren<ItemCollectionView>(true))
        if (view->Collection() == items_.get()) return view;
    return nullptr;
}

ItemCollectionSlotUI* MechanismCollection::SlotView(std::uint32_t index) const {
    ItemCollectionView* view = SlotsView();
    return view ? view->ViewOf(index) : nullptr;
}

// Each required slot shows the item it asks for, faded until it is full; its
// own press then describes that item even while the slot is empty. Its label
// counts what the player could bring of the item over the amount asked (the
// collected text once the slot holds it all).
void MechanismCollection::PaintSlots() {
    ItemCollectionView* slotsView = SlotsView();
    // The slot views come with the window's first showing, a frame later.
    paintPending_ = !slotsView || !slotsView->ViewOf(0);
    // The view of slot 0 stands for them all. While it is absent the flag stays set, and Update
    // comes back here.
    if (paintPending_) return;
    const std::string collected = platform::LocalizationManager::GetTranslation(kCollectedKey);
    for (std::uint32_t slot = 0; slot < items_->CollectionSize(); ++slot) {
        ItemCollectionSlotUI* view = slotsView->ViewOf(slot);
        if (!view) continue;
        // A slot with no requirement gets a null wanted item, id 0 and amount 0 on its trader, a
        // hidden label and a faded icon.
        const MechanismRequirement* requirement = mechanism_.RequirementAt(slot);
        const IItemBase* wanted = requirement ? Definition(requirement->ID) : nullptr;
        auto* trader = dynamic_cast<ItemCollectionSlotTrader*>(view);
        // Filled in before the repaint and the AmountLabel call below, so that both run with this
        // slot's requirement already in place.
        if (trader) {
            trader->requiredItemId = requirement ? requirement->ID : 0;
            trader->requiredText = std::to_string(requirement ? requirement->amount : 0);
        }
        // An empty slot goes through the virtual Repaint with a count of 0. A filled one names the
        // base version explicitly, which bypasses any override in the view's own class.
        if (!view->item()) {
            view->Repaint(wanted, 0);
        } else {
            view->ItemCollectionSlotUIBase::Repaint(wanted, view->item()->CurrentStackSize());
        }
        if (platform::Text* label = view->amountText.Get()) {
            const bool full = requirement && mechanism_.IsCollected(slot);
            label->GetGameObject().SetActive(requirement && trader);
            if (trader) label->SetText(full ? collected : trader->AmountLabel());
            label->color = full ? collectedTextColor : missingTextColor;
        }
        // Only the alpha is written, so the icon keeps its tint.
        if (platform::Image* icon = view->icon.Get())
            icon->color.a = requirement && mechanism_.IsCollected(slot) ? 1.f : kMissingIconAlpha;
    }
}

// The items go back before opener_ is cleared, since the opener's store is where they go.
// openerName_ is kept, so OpenerName() still answers with the last one.
void MechanismCollection::Release() {
    if (MechanismTrigger* opener = opener_.Get()) MoveSlots(*items_, opener->Store());
    lent_ = false;
    opener_ = nullptr;
    blueprint_ = nullptr;
    mechanism_.SetRequirements({}, {});
}

// The bag or the storage may have changed while the window was hidden, so labels and buttons are
// worked out again.
void MechanismCollection::OnShown() { Refresh(); }

void MechanismCollection::OnItemEntered(InventoryItemBase& item) {
    GameManager* manager = GameManager::Instance();
    framework::EventManager* bus = manager ? manager->Bus() : nullptr;
    if (!bus) return;
    MechanismItemEvent event;
    // ItemID carries the object's name here, not the numeric ID() that requirements are compared
    // with. ResultName stays empty without a blueprint.
    event.ItemID = item.ObjectName();
    event.ResultName = blueprint_ ? blueprint_->GetName() : std::string();
    bus->Publish(event);
}

void MechanismCollection::OnHidden() {
    ClearHighlights();
    // Unlike Release, this keeps the opener and the blueprint, so the window remains bound while
    // hidden. Clearing lent_ records that the items are back in the store.
    if (MechanismTrigger* opener = opener_.Get()) MoveSlots(*items_, opener->Store());
    lent_ = false;
}

void MechanismCollection::WithItemsInStore(const std::function<void()>& action) {
    MechanismTrigger* opener = opener_.Get();
    // When nothing is lent the items are not moved, and the action runs directly.
    if (!lent_ || !opener) {
        action();
        return;
    }
    MoveSlots(*items_, opener->Store());
    action();
    // The opener is used again here, so the action must leave the trigger alive.
    MoveSlots(opener->Store(), *items_);
}

void MechanismCollection::HighlightRequiredSlots(InventoryItemBase& item) {
    for (std::uint32_t slot = 0; slot < highlighted_.size(); ++slot) {
        const MechanismRequirement* requirement = mechanism_.RequirementAt(slot);
        // Each flag is overwritten, so highlights of an earlier item vanish without a separate
        // clear. A slot that is already full stays dark even for the right item.
        highlighted_[slot] = requirement && requirement->ID == item.ID() && !mechanism_.IsCollected(slot);
    }
}

void MechanismCollection::ClearHighlights() { highlighted_.assign(highlighted_.size(), false); }

bool MechanismCollection::IsHighlighted(std::uint32_t index) const {
    return index < highlighted_.size() && highlighted_[index];
}

bool MechanismCollection::AddItem(std::uint32_t index, InventoryItemBase& item) {
    // A drop counts as moved once at least one unit was taken, even if part of the stack stays
    // behind.
    const bool moved = mechanism_.Drop(index, item) > 0;
    Refresh();
    return moved;
}

void MechanismCollection::FillFromInventory() {
    if (InventoryManager* bag = InventoryManager::Current()) {
        InventoryUnitSource source(*bag);
        mechanism_.Fill(source);
    }
    // Runs even without a bag, so the buttons match the current state in either case.
    Refresh();
}

void MechanismCollection::FillFromStorage() {
    if (HomeStorageInventory* storage = Storage()) {
        StorageUnitSource source(*storage);
        mechanism_.Fill(source);
    }
    Refresh();
}

bool MechanismCollection::StorageHasSome() {
    HomeStorageInventory* storage = Storage();
    if (!storage) return false;
    StorageUnitSource source(*storage);
    // Only asks whether a fill would bring something; the fill itself happens in FillFromStorage.
    return mechanism_.CanFill(source);
}

void MechanismCollection::Refresh() {
    PaintSlots();
    bool inventoryHasSome = false;
    if (InventoryManager* bag = InventoryManager::Current()) {
        InventoryUnitSource source(*bag);
        inventoryHasSome = mechanism_.CanFill(source);
    }
    // The blueprint is checked as well, because without one the requirements are empty and there
    // is nothing to finish.
    const bool canFinish = blueprint_ && mechanism_.IsComplete();
    // The shop offers no lots for mechanisms, so the shop button never shows.
    const MechanismButtons buttons = MechanismButtons::Decide(canFinish, inventoryHasSome, StorageHasSome(), false);
    // A button that was not assigned is skipped, so a window layout may leave some out. Visibility
    // and interactability are separate, which lets a button show while disabled.
    const auto apply = [](platform::Button* button, bool shown, bool interactable) {
        if (!button) return;
        button->GetGameObject().SetActive(shown);
        button->interactable = interactable;
    };
    apply(finishButton.Get(), buttons.finishShown, buttons.finishInteractable);
    apply(fillFromInventoryButton.Get(), buttons.fillFromInventoryShown, buttons.fillFromInventoryInteractable);
    apply(fillFromStorageButton.Get(), buttons.fillFromStorageShown, buttons.fillFromStorageInteractable);
    apply(shopButton.Get(), buttons.shopShown, buttons.shopShown);
}

bool MechanismCollection::Finish() {
    InventoryManager* bag = InventoryManager::Current();
    GameManager* manager = GameManager::Instance();
    // Both are needed to finish, but only the missing blueprint is logged; without a bag the call
    // just returns false.
    if (!blueprint_ || !bag) {
        if (!blueprint_) platform::Log::Error("Missing blueprint entity for " + openerName_, this);
        return false;
    }
    InventoryUnitSource source(*bag);
    // A refusal returns before Close, so the window stays open. The bus may be null when there is
    // no game manager.
    if (!MechanismFinish::Finish(*blueprint_, mechanism_, source, manager ? manager->Bus() : nullptr)) return false;
    Close();
    return true;
}

void MechanismCollection::Close() {
    // Hiding through the window component triggers OnHidden, which hands back what is still in the
    // slots. The fallback matches the one in IsVisible.
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Hide();
    else
        GetGameObject().SetActive(false);
}

}  // namespace game::inventory
