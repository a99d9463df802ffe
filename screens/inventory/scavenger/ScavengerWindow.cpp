/*
 * Runs the sale on a private collection of item copies. GiveItem puts copies in, the ItemScavenger
 * toggles below this object turn them into offers, Recount adds those up for the total and the
 * sell button, and Sell takes the units from the bag and pays for them. The collection only points
 * to the copies while ItemWorld holds them, so ClearOffers has to empty the slots and destroy the
 * copies too. The show and hide listeners added in Awake are removed in OnDestroy.
 */
#include "screens/inventory/scavenger/ScavengerWindow.h"

#include <cmath>
#include <vector>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "screens/inventory/InventoryUiRecords.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "screens/inventory/scavenger/ItemScavenger.h"
#include "screens/inventory/scavenger/ScavengerFlyLabel.h"
#include "screens/inventory/slots/SlotDropRouter.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

ScavengerWindow::ScavengerWindow() : offers_(std::make_unique<ItemCollectionBase>()) {}

ScavengerWindow::~ScavengerWindow() = default;

void ScavengerWindow::Awake() {
    offers_->collectionName = kCollectionName;
    offers_->ignoreGridBounds = true;
    offers_->InitialCollectionSize(slots);
    // The collection is a plain object owned by this window, not a component, so its Awake is
    // called by hand once its name and size are set.
    offers_->Awake();
    GameWindows::Current().scavenger = this;
    if (auto* window = GetComponent<windows::UIWindow>()) {
        window->AddOnHide({this, &ScavengerWindow::OnHidden});
        window->AddOnShow({this, &ScavengerWindow::OnShown});
    }
    if (platform::Button* close = closeButton.Get()) close->onClick.AddListener(platform::Delegate<void()>(this, &ScavengerWindow::Close));
    if (platform::Button* sell = sellButton.Get())
        sell->onClick.AddListener(platform::Delegate<void()>(this, &ScavengerWindow::SellOffers));
    if (platform::Button* offerAll = offerAllButton.Get())
        offerAll->onClick.AddListener(platform::Delegate<void()>(this, &ScavengerWindow::OfferAll));
    if (ScavengerFlyLabel* label = flyLabelTemplate.Get()) label->GetGameObject().SetActive(false);
    Recount();
}

namespace {

// Without a core or an event manager the event is dropped, and showing the window or selling goes
// on as usual.
void Publish(const framework::IEvent& event) {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr) bus->Publish(event);
}

}  // namespace

void ScavengerWindow::OnShown() {
    Recount();
    Publish(WindowNameEvent(kCollectionName));
}

void ScavengerWindow::OnHidden() {
    // The offers go before the recount, so the total falls to 0 and the sell button goes dead.
    ClearOffers();
    Recount();
    if (platform::RectTransform* parent = flyParent.Get()) {
        // The labels are gathered first so that destroying them can't disturb the walk over the
        // children. The template may sit under the same parent and is kept for later sales.
        std::vector<platform::GameObject*> labels;
        for (platform::Transform* child : parent->GetGameObject().GetTransform().Children())
            if (child && (!flyLabelTemplate.Get() || &child->GetGameObject() != &flyLabelTemplate.Get()->GetGameObject()))
                labels.push_back(&child->GetGameObject());
        for (platform::GameObject* label : labels) platform::Destroy(*label);
    }
}

// The toggles keep their values to themselves and don't tell the window of a change, so the total
// is read again on each update while it shows.
void ScavengerWindow::Update() {
    if (IsVisible()) Recount();
}

std::int32_t ScavengerWindow::Recount() {
    // Rounding down comes after the sum: two offers worth 1.5 each make 3, where rounding each one
    // first would make 2.
    const auto total = static_cast<std::int32_t>(std::floor(OfferValue()));
    if (platform::Text* text = totalText.Get()) text->SetText(std::to_string(total));
    if (platform::Button* sell = sellButton.Get()) sell->interactable = total != 0;
    return total;
}

std::int32_t ScavengerWindow::Sell() {
    InventoryManager* bag = InventoryManager::Current();
    GameManager* manager = GameManager::Instance();
    // Recounting here makes the sale depend on the offers as they are now, not on the total last
    // shown.
    if (!bag || !manager || Recount() <= 0) return 0;
    // Each offer pays for the units actually taken from the bag, never more.
    float worth = 0.0f;
    for (ItemScavenger* toggle : GetComponentsInChildren<ItemScavenger>(true)) {
        InventoryItemBase* offered = toggle->Offered();
        if (!offered) continue;
        const float unit = ItemScavenger::UnitValue(offered->ItemStats());
        if (unit <= 0.0f) continue;
        const std::uint32_t taken = bag->RemoveItem(offered->ID(), offered->CurrentStackSize(), false);
        // With 3 units offered at 2.5 and only 2 taken from the bag, this adds 5, not 7.5.
        worth += unit * static_cast<float>(taken);
    }
    const auto gold = static_cast<std::int32_t>(std::floor(worth));
    // The copies go only after the loop, which reads their id, stack and price.
    ClearOffers();
    if (gold > 0) {
        manager->Currency().AddGold(gold, kGoldSource);
        platform::Log::Info("[Scavenger] sold for " + std::to_string(gold) + " gold; gold now " +
                                std::to_string(manager->Currency().Gold()),
                            this);
        ScavengerFlyLabel* label = flyLabelTemplate.Get();
        platform::RectTransform* parent = flyParent.Get();
        if (label && parent) {
            platform::GameObject& fly =
                platform::Instantiate(label->GetGameObject(), &parent->GetGameObject().GetTransform());
            // Awake switched the template off, so its clone has to be switched on to be seen.
            fly.SetActive(true);
            if (auto* flying = fly.GetComponent<ScavengerFlyLabel>()) flying->SetText(std::to_string(gold));
        }
        Publish(CostLabelData(gold));
    }
    Recount();
    return gold;
}

void ScavengerWindow::OfferAll() {
    ItemCollectionBase* bag = ItemCollectionBase::FindByName(SlotDropRouter::kBag);
    if (!bag || !IsVisible()) return;
    // First a copy of each priced item is placed, then the toggles set the counts. GiveItem
    // refuses an id already shown, so two stacks of one item share a slot; with 12 held and a full
    // stack of 10, that slot offers 10.
    for (std::uint32_t slot = 0; slot < bag->CollectionSize(); ++slot)
        if (InventoryItemBase* item = bag->Item(slot).item(); item && ItemScavenger::UnitValue(item->ItemStats()) > 0.0f)
            GiveItem(*item);
    for (ItemScavenger* toggle : GetComponentsInChildren<ItemScavenger>(true)) toggle->OfferAll();
    Recount();
}

void ScavengerWindow::Close() {
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Hide();
    else
        GetGameObject().SetActive(false);
}

void ScavengerWindow::OnDestroy() {
    if (auto* window = GetComponent<windows::UIWindow>()) {
        window->RemoveOnHide({this, &ScavengerWindow::OnHidden});
        window->RemoveOnShow({this, &ScavengerWindow::OnShown});
    }
    // The hide listener is already gone by now, so the copies have to be cleared here or ItemWorld
    // would keep them after the window.
    ClearOffers();
    GameWindows::Current().Forget(static_cast<IScavengerWindow*>(this));
}

bool ScavengerWindow::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    return GetGameObject().ActiveInHierarchy();
}

bool ScavengerWindow::GiveItem(InventoryItemBase& item) {
    ItemWorld* world = ItemWorld::Current();
    // A copy already in this window is turned away, so using it can't make a copy of a copy.
    if (!world || item.ItemCollection == offers_.get()) return false;
    for (std::uint32_t slot = 0; slot < offers_->CollectionSize(); ++slot) {
        const InventoryItemBase* shown = offers_->Item(slot).item();
        if (shown && shown->ID() == item.ID()) return false;
    }
    const std::int32_t free = offers_->FindFirstEmptySlot();
    if (free < 0) return false;
    // ItemWorld takes the clone over and the slot only refers to it; its stack is then set to
    // match the bag's item.
    InventoryItemBase& copy = world->Adopt(item.Clone());
    copy.CurrentStackSize(item.CurrentStackSize());
    offers_->SetItem(static_cast<std::uint32_t>(free), &copy, true);
    return false;
}

std::uint32_t ScavengerWindow::HeldCount(std::uint32_t itemId) const {
    const InventoryManager* manager = InventoryManager::Current();
    // Without a manager the answer is 0, which also makes the toggles' limit 0, so no count can be
    // raised.
    return manager ? manager->GetItemCount(itemId, false) : 0;
}

float ScavengerWindow::OfferValue() const {
    float total = 0.0f;
    // A slot whose copy went keeps its toggle's last value: only live offers count.
    for (const ItemScavenger* toggle : GetComponentsInChildren<ItemScavenger>(true))
        if (toggle->Offered()) total += toggle->Value();
    return total;
}

void ScavengerWindow::ClearOffers() {
    ItemWorld* world = ItemWorld::Current();
    // The pointers are collected before the slots are emptied, since they can't be found there
    // afterwards. Destroying comes last, so no slot ever points to a destroyed copy.
    std::vector<InventoryItemBase*> copies;
    for (std::uint32_t slot = 0; slot < offers_->CollectionSize(); ++slot)
        if (InventoryItemBase* shown = offers_->Item(slot).item()) copies.push_back(shown);
    offers_->Clear(true);
    if (world)
        for (InventoryItemBase* copy : copies) world->Destroy(copy);
}

}  // namespace game::inventory
