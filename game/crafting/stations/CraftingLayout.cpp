/*
 * Runs a crafting station's timed rounds: it matches the input slots to a recipe, counts the time
 * down, then swaps ingredients for results. OnSetBlueprint takes the recipe from the window and
 * starts a round, Update counts it down, and CompleteRound moves the items. The round's start is
 * kept in the preferences store, with 0 for none, so RestoreProgress can make up rounds missed
 * while the game was away. Stations share one window and its speed-up button, so the round code
 * asks IsShown before it writes labels. Rounds wait until Start has run and the category is found.
 */
#include "game/crafting/stations/CraftingLayout.h"

#include <algorithm>
#include <cmath>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/NamedEventRegistry.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftEventRecords.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/ContainerStorage.h"
#include "game/crafting/ICraftingStationWindow.h"
#include "game/crafting/effects/CraftingEffect.h"
#include "game/crafting/effects/CraftingEffectState.h"
#include "game/crafting/stations/CraftTimeBoostEvent.h"
#include "game/crafting/stations/IStationLayoutWindow.h"
#include "game/crafting/stations/StationTimeText.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryItemUtility.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/grants/StatusStatsProvider.h"
#include "game/locations/scripts/AdditionalBench.h"
#include "game/locations/quests/MiaQuests.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

namespace {

constexpr const char* kSetBlueprint = "SetBlueprint";
constexpr const char* kRename = "ChangeNameCraftingLayout";

// Lets the station put items into its output while the player may not.
class AcceptItems {
public:
    // The old value is remembered rather than assumed false, so a collection that was open to the
    // player before is open afterwards too. The destructor restores it on early returns and
    // exceptions as well.
    explicit AcceptItems(ItemCollectionBase& collection)
        : collection_(collection), allowed_(collection.canPutItemsInCollection) {
        collection_.canPutItemsInCollection = true;
    }
    ~AcceptItems() { collection_.canPutItemsInCollection = allowed_; }

private:
    ItemCollectionBase& collection_;
    bool allowed_;
};

bool RunsFromStorage(CraftingCategoryType type) {
    return type == CraftingCategoryType::OilRig || type == CraftingCategoryType::ChemicalLabratory1 ||
           type == CraftingCategoryType::ChemicalLabratory2 || type == CraftingCategoryType::ChemicalLabratory3;
}

// An exception from GetName is logged and an empty name returned: the name only goes into events
// and logs, and must not break off a round.
std::string ResultNameOf(const BlueprintEntity& blueprint) {
    try {
        return blueprint.GetName();
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
        return {};
    }
}

} // namespace

CraftingLayout::CraftingLayout() { fallbackName = "Station"; }

// The shared button and the bus can outlive the station, so both must let go of it here even if
// OnDestroy never ran.
CraftingLayout::~CraftingLayout() {
    BindSpeedUpButton(false);
    if (attached_) attached_->Unsubscribe<CraftTimeBoostEvent>(this, &CraftingLayout::OnCraftTimeBoost);
}

std::function<void(const std::string&)>& CraftingLayout::ShopOpener() {
    static std::function<void(const std::string&)> opener;
    return opener;
}

// ---- seams ----------------------------------------------------------------------------------

bool CraftingLayout::HasTime() const { return clock ? true : GameManagerTimeController::HasTrustedTime(); }

std::int32_t CraftingLayout::Now() const { return clock ? clock() : GameManagerTimeController::CurrentDateSeconds(); }

framework::EventManager* CraftingLayout::Bus() const {
    if (bus) return bus;
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

GameManagerCurrencyController* CraftingLayout::Currency() const {
    if (currency) return currency;
    GameManager* manager = GameManager::Instance();
    return manager ? &manager->Currency() : nullptr;
}

const std::string& CraftingLayout::Name() const { return name_; }

IStationLayoutWindow* CraftingLayout::LayoutWindow() const {
    if (stationWindow) return stationWindow;
    auto* self = const_cast<CraftingLayout*>(this);
    // The search runs once, even when it finds nothing, because this method is called every frame.
    // The window is handed out only while the reference to its host holds.
    if (!self->windowLookedUp_) {
        self->windowLookedUp_ = true;
        self->foundWindow_ = platform::FindObjectOfType<IStationLayoutWindow>(true);
        self->foundWindowHost_ = self->foundWindow_ ? &self->foundWindow_->Host() : nullptr;
    }
    return foundWindowHost_ ? foundWindow_ : nullptr;
}

// A true result also means LayoutWindow() is not null, which OnSetBlueprint and SpeedUp rely on.
// Stations are told apart by display name alone, so those names must differ.
bool CraftingLayout::IsShown() const {
    IStationLayoutWindow* window = LayoutWindow();
    return window && window->CurrentStationName() == GetDisplayName();
}

// The key follows the station id, with spaces turned into underscores, so a new id reads and
// writes a different start time.
std::string CraftingLayout::StartTimeKey() const {
    std::string key = Name() + kStartSuffix;
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

// 0 stands for no running round. A station without a ContainerStorage always reads 0 and saves
// nothing, so it never makes up time.
std::int32_t CraftingLayout::SavedStartTime() const {
    return storage_ ? PrefsStore::GetInt(StartTimeKey(), 0) : 0;
}

void CraftingLayout::SaveStartTime(std::int32_t seconds) {
    if (storage_) PrefsStore::SetInt(StartTimeKey(), seconds);
}

void CraftingLayout::PublishPlacement(float value, bool active) {
    if (framework::EventManager* target = Bus())
        target->Publish(PlacementValueEvent(PlacementValueType::SelectItemMechanismEvent, value, active));
}

// Names currentBlueprint_ as the cancelled recipe, so call it before that field changes.
void CraftingLayout::PublishCanceled() {
    if (!currentBlueprint_) return;
    WorkbenchCancel cancel;
    cancel.ItemID = ResultNameOf(*currentBlueprint_);
    cancel.WorkbenchID = categoryId;
    if (framework::EventManager* target = Bus()) target->Publish(cancel);
}

// ---- rules ----------------------------------------------------------------------------------

float CraftingLayout::RoundLengthOf(const BlueprintEntity& blueprint) const {
    const float x = blueprint.Config().CraftingTimeDuration;
    return productionModifier ? productionModifier->Apply(x) : x;
}

// Pairs each recipe row with one input slot; on true, slots[i] is the slot for row i, on false the
// list is not to be used. A single stack must cover the row: for 5 units, stacks of 3 and 4 do not
// match. The used marks keep two rows for the same item from claiming one stack.
bool CraftingLayout::PairRows(const BlueprintEntity& blueprint, std::vector<std::uint32_t>& slots) const {
    slots.clear();
    const ItemCollectionBase& input = *crafting_;
    std::vector<bool> used(input.CollectionSize(), false);
    for (const ItemAmount& row : blueprint.RequiredItems.Items) {
        bool found = false;
        for (std::uint32_t i = 0; i < input.CollectionSize() && !found; ++i) {
            const InventoryItemBase* item = input.Item(i).item();
            if (used[i] || !item || item->ID() != row.ItemId() || item->CurrentStackSize() < row.Amount()) continue;
            used[i] = true;
            slots.push_back(i);
            found = true;
        }
        if (!found) return false;
    }
    // The input must hold nothing else: one row met by one slot fails if a second slot holds a
    // stray item, as 2 filled slots differ from 1 row.
    std::size_t filled = 0;
    for (std::uint32_t i = 0; i < input.CollectionSize(); ++i)
        if (input.Item(i).item()) ++filled;
    return filled == blueprint.RequiredItems.Items.size();
}

bool CraftingLayout::HasRoomForResults(const BlueprintEntity& blueprint) {
    AcceptItems accept(*reward_);
    return reward_->CanAddItems(blueprint.ResultItems.Items);
}

bool CraftingLayout::CanCraft(const BlueprintEntity* blueprint) {
    if (!blueprint) return false;
    std::vector<std::uint32_t> slots;
    return PairRows(*blueprint, slots) && HasRoomForResults(*blueprint);
}

std::int32_t CraftingLayout::SpeedUpPrice() const {
    // Gold runs at 2 a minute with parts of a minute counted, then the fraction is dropped: 90 s
    // cost 3, 45 s cost 1 and 29 s cost 0. The popup's PriceFor rounds differently.
    const float price = timeLeft_ * 2.0f / 60.0f;
    return price > 0.0f ? static_cast<std::int32_t>(std::trunc(price)) : 0;
}

std::uint32_t CraftingLayout::GetItemCount(std::uint32_t id, std::uint32_t index) const {
    if (index >= crafting_->CollectionSize()) return 0;
    const InventoryItemBase* item = crafting_->Item(index).item();
    return item && item->ID() == id ? item->CurrentStackSize() : 0;
}

// Returns the units really taken. With 4 asked, a stack of 10 keeps 6 and gives 4, while a stack
// of 3 is used up and gives 3.
std::uint32_t CraftingLayout::RemoveItem(std::uint32_t id, std::uint32_t index, std::uint32_t amountToRemove) {
    if (index >= crafting_->CollectionSize()) return 0;
    InventoryItemBase* item = crafting_->Item(index).item();
    if (!item || item->ID() != id) return 0;
    const std::uint32_t stack = item->CurrentStackSize();
    if (stack > amountToRemove) {
        item->CurrentStackSize(stack - amountToRemove);
        crafting_->counterDirty = true;
        crafting_->RepaintWindow();
        return amountToRemove;
    }
    // The slot is emptied before the item is handed over for destruction, so the collection does
    // not go on referring to it.
    crafting_->SetItem(index, nullptr);
    crafting_->RepaintWindow();
    if (ItemWorld* world = ItemWorld::Current()) world->DestroyLater(item);
    return stack;
}

// ---- rounds ---------------------------------------------------------------------------------

bool CraftingLayout::CompleteRound() {
    if (!currentBlueprint_) return false;
    const BlueprintEntity& blueprint = *currentBlueprint_;
    std::vector<std::uint32_t> slots;
    // Room and ingredients are both tested before anything moves: a round
    // whose results would not fit keeps its ingredients.
    if (!PairRows(blueprint, slots) || !HasRoomForResults(blueprint)) return false;
    if (!ItemController::Controller()) {
        platform::Log::Error("No item catalogue to make the results of " + ResultNameOf(blueprint), this);
        return false;
    }
    // OnSetBlueprint returns while this is set, so a SetBlueprint event raised by the item moves
    // cannot stop or replace the round between taking ingredients and adding results.
    completing_ = true;
    const auto& rows = blueprint.RequiredItems.Items;
    for (std::size_t i = 0; i < rows.size(); ++i) RemoveItem(rows[i].ItemId(), slots[i], rows[i].Amount());

    std::vector<InventoryItemBase*> items = InventoryItemUtility::CreateItems(blueprint.ResultItems.Items, true);
    framework::EventManager* target = Bus();
    for (InventoryItemBase* item : items) {
        if (!item || !target) continue;
        CraftCompletedEvent made;
        made.ItemId = item->ObjectName();
        made.WorkbenchID = categoryId;
        target->Publish(made);
    }
    {
        AcceptItems accept(*reward_);
        if (!reward_->AddItems(items, nullptr, true, true, categoryId))
            platform::Log::Error("The results of " + ResultNameOf(blueprint) + " were not all added", this);
    }
    completing_ = false;
    if (IStationLayoutWindow* window = LayoutWindow(); window && IsShown()) window->RefreshSlotStates();
    if (target && MiaQuests::Instance()) {
        GameManager* manager = GameManager::Instance();
        const std::string location = manager ? manager->Map().CurrentLocation() : std::string();
        // These events go out per result row, and ItemEventRecord carries the row's amount, while
        // CraftCompletedEvent above goes out per item object.
        for (const ItemAmount& row : blueprint.ResultItems.Items) {
            if (row.ItemId() == 0) continue;
            target->Publish(ItemCraftedEvent(row.ItemId(), categoryId));
            target->Publish(ItemEventRecord(row.ItemId(), location, {}, static_cast<std::int32_t>(row.Amount())));
        }
    }
    // Saved after both collections have changed, so this save does not hold the ingredients
    // together with their results.
    if (storage_) storage_->Save();
    RefreshEffect(Now());
    return true;
}

// Needs currentBlueprint_ set. Ingredients stay in their slots until CompleteRound, which
// therefore tests them again. The start time is not saved here: OnSetBlueprint must first see
// whether an older one is waiting to be restored.
void CraftingLayout::StartRound() {
    const BlueprintEntity& blueprint = *currentBlueprint_;
    if (framework::EventManager* target = Bus()) {
        CraftOnBenchStartedEvent started;
        started.WorkbenchID = categoryId;
        started.ItemName = ResultNameOf(blueprint);
        started.ItemId = blueprint.ResultItems.Items.empty() ? 0 : blueprint.ResultItems.Items.front().ItemId();
        target->Publish(started);
    }
    roundLength_ = timeLeft_ = RoundLengthOf(blueprint);
    isCrafting_ = true;
    if (CraftingEffect* effect = effect_.Get()) effect->SetActive(true);
    if (IStationLayoutWindow* window = LayoutWindow(); window && IsShown()) window->SetSpeedUpShown(true);
    PublishPlacement(timeLeft_, true);
}

void CraftingLayout::ClearLabels() {
    IStationLayoutWindow* window = LayoutWindow();
    if (!window || !IsShown()) return;
    window->SetTimeLeftText("");
    window->SetSpeedUpShown(false);
    window->SetSpeedUpPriceText("");
}

// Leaves currentBlueprint_ and the saved start alone; callers decide on both.
void CraftingLayout::StopRound() {
    isCrafting_ = false;
    roundLength_ = 0.0f;
    timeLeft_ = 0.0f;
    ClearLabels();
    PublishPlacement(0.0f, false);
}

bool CraftingLayout::IsOilRig() const {
    const ICraftingCategory* category = GetCategory();
    return category && category->Config().CategoryType == CraftingCategoryType::OilRig;
}

// Brings the station in line with the recipe selected in its window. It runs on the SetBlueprint
// event and about once a second from Update while idle, so a call that finds the same recipe still
// selected leaves a running round alone.
void CraftingLayout::OnSetBlueprint() {
    // A rig runs no rounds: its output comes only from its repair, and its
    // recipe (which needs nothing) would otherwise make oil from nothing.
    if (completing_ || !isStarted_ || categoryMissing_ || !IsShown() || IsOilRig()) return;
    // Without a trusted clock a round's start could not be kept.
    if (!HasTime()) return;
    const BlueprintEntity* selected = LayoutWindow()->SelectedBlueprint();
    if (selected) {
        if (selected != currentBlueprint_) {
            // This separates a change of recipe from the first selection after Start or a pause.
            // In the second case currentBlueprint_ is null but a saved start may be waiting, and
            // clearing it would lose the time away.
            const bool wasRunning = isCrafting_;
            if (wasRunning) PublishCanceled();
            StopRound();
            // The stopped round's start is not the new recipe's: it starts from now.
            if (wasRunning) SaveStartTime(0);
        }
        currentBlueprint_ = selected;
        if (!isCrafting_ && CanCraft(selected)) {
            StartRound();
            // A start other than 0 belongs to a round from before the restart or pause. It is
            // kept, and restorePending_ stays as it is, so Update can catch up from it while the
            // station is shown.
            if (storage_ && SavedStartTime() == 0) {
                restorePending_ = false;
                SaveStartTime(Now());
            }
        }
    } else {
        if (isCrafting_) PublishCanceled();
        currentBlueprint_ = nullptr;
        StopRound();
        if (SavedStartTime() != 0) SaveStartTime(0);
    }
    RefreshEffect(storage_ ? SavedStartTime() : 0);
}

// Catches up from the saved start, once for each time restorePending_ is set. Returns true only
// when catching up ended because a further round could not be made; Update then skips its own
// CompleteRound.
bool CraftingLayout::RestoreProgress() {
    if (!restorePending_) return false;
    restorePending_ = false;
    roundsCaughtUp_ = 0;
    const std::int32_t start = SavedStartTime();
    if (!storage_ || start == 0) return false;
    const std::int32_t now = Now();
    if (now < start) {
        // The clock went back: the round counts from now.
        SaveStartTime(now);
        return false;
    }
    if (now == start) return false;
    float d = static_cast<float>(now - start);
    // timeLeft_ does not change while rounds are being made and serves as the length of each. With
    // 60 s rounds, start 1000 and now 1150, d goes 150, 90, 30: two rounds are made, 30 s remain,
    // and the start is saved as 1150 - 30 = 1120.
    while (timeLeft_ <= d) {
        if (!CanCraft(currentBlueprint_) || !CompleteRound()) {
            timeLeft_ = 0.0f;
            SaveStartTime(0);
            if (roundsCaughtUp_ > 0) platform::Log::Info(GetDisplayName() + " caught up " +
                                                             std::to_string(roundsCaughtUp_) + " rounds", this);
            return true;
        }
        ++roundsCaughtUp_;
        d -= timeLeft_;
    }
    timeLeft_ -= d;
    SaveStartTime(now - static_cast<std::int32_t>(std::trunc(d)));
    if (roundsCaughtUp_ > 0)
        platform::Log::Info(GetDisplayName() + " caught up " + std::to_string(roundsCaughtUp_) + " rounds", this);
    return false;
}

// The shared button calls this on the stations bound to it, and IsShown leaves only the one in the
// window.
void CraftingLayout::SpeedUp() {
    if (!isStarted_ || !IsShown() || !isCrafting_) return;
    const std::int32_t price = SpeedUpPrice();
    GameManagerCurrencyController* gold = Currency();
    const bool paid = gold && gold->Gold() >= price;
    if (!paid) {
        if (ShopOpener())
            ShopOpener()(kShopCategory);
        else
            platform::Log::Warning("No shop to open at " + std::string(kShopCategory), this);
        LayoutWindow()->HideWindow();
    } else {
        gold->SpendGold(price, kSpendSource);
        // The round is not completed here; the next Update sees no time left and finishes it in
        // the usual way. The saved start moves back by the length rounded up, 90 s for 89.5, so a
        // restore finds the whole round elapsed.
        timeLeft_ = 0.0f;
        // The paid round is due even when the game ends before the next frame.
        if (SavedStartTime() != 0) SaveStartTime(Now() - static_cast<std::int32_t>(std::ceil(roundLength_)));
    }
    CraftSpeededUpEvent record;
    record.ItemID = currentBlueprint_ ? ResultNameOf(*currentBlueprint_) : std::string();
    record.Price = price;
    record.IsSuccess = paid;
    record.WorkbenchID = categoryId;
    if (framework::EventManager* target = Bus()) target->Publish(record);
}

void CraftingLayout::OnCraftTimeBoost(const CraftTimeBoostEvent& boost) {
    if (!(boost.Seconds > 0.0f)) return;
    if (IsActiveAndEnabled()) {
        const std::int32_t start = SavedStartTime();
        // The start moves back by the boost, so progress restored later includes it: 1000 with 2.5
        // s gives 997.5, saved as 997. The subtraction is done in double because float cannot hold
        // present-day seconds since 1970 exactly.
        if (start != 0) SaveStartTime(static_cast<std::int32_t>(std::trunc(static_cast<double>(start) - boost.Seconds)));
    }
    timeLeft_ = std::max(timeLeft_ - boost.Seconds, 0.0f);
}

// Makes the results of the category's first blueprint directly, without a round or ingredients.
// blueprintID only selects the stack size in oilRigStacks; if it is not listed there, the amounts
// stay as created.
void CraftingLayout::StartOilRigProduction(std::int32_t blueprintID) {
    const ICraftingCategory* category = GetCategory();
    if (!category || category->Config().CategoryType != CraftingCategoryType::OilRig) return;
    const auto& list = category->Blueprints().Entities;
    const BlueprintEntity* first = list.empty() ? nullptr : list.front();
    // Output slot 0 must be empty, so nothing new is made while earlier output still lies there.
    if (first && HasRoomForResults(*first) && reward_->CollectionSize() > 0 && !reward_->Item(0u).item() &&
        ItemController::Controller()) {
        std::vector<InventoryItemBase*> items = InventoryItemUtility::CreateItems(first->ResultItems.Items, true);
        std::uint32_t stack = 0;
        for (const OilRigStack& row : oilRigStacks)
            if (row.BlueprintId == blueprintID) stack = row.StackSize;
        // A stack of 500 with a maximum of 100 becomes 100; a maximum of 0 counts as 1.
        for (InventoryItemBase* item : items) {
            if (!item) continue;
            // A stack never exceeds what one slot holds.
            if (stack > 0) item->CurrentStackSize(std::min(stack, std::max<std::uint32_t>(item->MaxStackSize(), 1)));
        }
        AcceptItems accept(*reward_);
        reward_->AddItems(items, nullptr, true, true, categoryId);
        if (storage_) storage_->Save();
        if (IStationLayoutWindow* window = LayoutWindow(); window && IsShown()) window->RefreshSlotStates();
    }
    if (IsShown()) CopyIntoWindow();
}

// ---- effect ---------------------------------------------------------------------------------

bool CraftingLayout::HasAnyItem() const { return !crafting_->IsEmpty() || !reward_->IsEmpty(); }

void CraftingLayout::RefreshEffect(std::int32_t timeOfStart) {
    CraftingEffect* effect = effect_.Get();
    // Now() gives a negative number when the clock has no reading, and the effect is then left as
    // it was.
    if (!effect || timeOfStart < 0) return;
    std::optional<CraftingEffectState> state;
    if (HasAnyItem()) {
        ItemCollectionBase* shown = reward_.get();
        if (IsShown()) {
            if (ICraftingStationWindow* window = LayoutWindow()->CraftingWindow()) shown = &window->RewardCollection();
        }
        std::vector<CraftingEffectItem> rewards;
        for (const auto& slot : shown->Items())
            if (const InventoryItemBase* item = slot->item())
                rewards.emplace_back(item->ID(), item->CurrentStackSize(), item->MaxStackSize(), 1);
        if (!rewards.empty()) {
            CraftingEffectState value;
            value.timeStart = timeOfStart;
            value.timePerUnit = 1.0f;
            value.rewardsForCraft = std::move(rewards);
            state = std::move(value);
        }
    }
    effect->SetState(state);
}

// ---- window ---------------------------------------------------------------------------------

void CraftingLayout::CopyIntoWindow() {
    if (IsWindowBound()) CopyItemsFromDataCollectionToUI();
    if (IStationLayoutWindow* window = LayoutWindow()) window->RefreshSlotLabels();
}

bool CraftingLayout::OnTriggerUsed(platform::GameObject* player) {
    IStationLayoutWindow* window = LayoutWindow();
    if (!window) {
        platform::Log::Warning(kNoWindowWarning, &GetTransform());
        return false;
    }
    // Set first, because IsShown compares this name: from here on the station counts as the one
    // shown.
    window->SetCurrentStationName(GetDisplayName());
    window->StartDelayedRefresh();
    window->SetTimeLeftText("");
    window->SetSpeedUpPriceText("");
    window->SetProgress(0.0f);
    window->SetSpeedUpShown(isCrafting_);
    PublishPlacement(timeLeft_, isCrafting_);
    if (ICraftingStationWindow* shown = window->CraftingWindow()) {
        const ICraftingCategory* category = GetCategory();
        if (category && RunsFromStorage(category->Config().CategoryType)) {
            const auto size = static_cast<std::uint32_t>(std::max(0, category->Config().Cols * category->Config().Rows));
            shown->LayoutCollection().Resize(size, true);
        }
        // The window's slots are shared, so what another station left in them is emptied before
        // the base class goes on.
        EmptySlots(shown->LayoutCollection());
        EmptySlots(shown->RewardCollection());
    }
    return CraftingLayoutTrigger::OnTriggerUsed(player);
}

// ---- lifecycle ------------------------------------------------------------------------------

void CraftingLayout::Awake() {
    CraftingLayoutTrigger::Awake();
    name_ = StationId();
    storage_ = GetGameObject().GetComponent<ContainerStorage>();
    effect_ = GetGameObject().GetComponent<CraftingEffect>();
    // A modifier set beforehand is kept. Without a provider the pointer stays null and
    // RoundLengthOf uses the blueprint's own duration.
    if (!productionModifier) {
        if (auto* provider = platform::FindObjectOfType<StatusStatsProvider>())
            productionModifier = &provider->GetStat("Production");
    }
}

void CraftingLayout::BindStorage() {
    if (ContainerStorage* storage = storage_.Get())
        storage->Bind(Name(), {{ContainerStorage::kItems, crafting_.get()},
                               {ContainerStorage::kRewardItems, reward_.get()}});
}

void CraftingLayout::BindSpeedUpButton(bool on) {
    if (on) {
        IStationLayoutWindow* window = LayoutWindow();
        platform::Button* button = window ? window->SharedSpeedUpButton() : nullptr;
        // Binding the same button again would run SpeedUp twice for one click.
        if (!button || speedUpButton_.Get() == button) return;
        BindSpeedUpButton(false);
        speedUpButton_ = button;
        button->onClick.AddListener({this, &CraftingLayout::SpeedUp});
        return;
    }
    // A station that goes takes its listener off the shared button with it.
    if (platform::Button* button = speedUpButton_.Get()) button->onClick.RemoveListener({this, &CraftingLayout::SpeedUp});
    speedUpButton_ = nullptr;
}

void CraftingLayout::Start() {
    isCrafting_ = false;
    roundLength_ = timeLeft_ = 0.0f;
    currentBlueprint_ = nullptr;
    restorePending_ = true;
    if (CraftingEffect* effect = effect_.Get()) effect->SetUniqueId(Name());
    BindSpeedUpButton(true);
    runCraftTimer_ = 0.0f;
    // Must come before Listen, which refuses to subscribe a station that has not started; an
    // OnEnable before Start has no effect for the same reason.
    isStarted_ = true;
    FindCategory();
    // Every kind keeps its collections: a melting plant's ore must survive a restart too.
    BindStorage();
    Listen(true);
}

// False means either not known yet or missing; categoryMissing_ tells them apart. The answer is
// settled at the first call after the catalogue exists, and a missing category is logged only
// then.
bool CraftingLayout::FindCategory() {
    if (categoryChecked_) return !categoryMissing_;
    // Before the catalogue is up nothing is known yet; the frame step asks again.
    if (!BlueprintCatalog::Instance()) return false;
    categoryChecked_ = true;
    categoryMissing_ = GetCategory() == nullptr;
    if (categoryMissing_)
        platform::Log::Error("The station " + GetDisplayName() + " names the crafting category \"" + categoryId +
                                 "\", which the catalogue lacks; it stays idle",
                             this);
    return !categoryMissing_;
}

void CraftingLayout::Listen(bool on) {
    if (on == listening_) return;
    if (on && !isStarted_) return;
    listening_ = on;
    if (on) {
        NamedEventRegistry::StartListening(kSetBlueprint, *this, [this] { OnSetBlueprint(); });
        NamedEventRegistry::StartListening(kRename, *this, [this] {
            name_ = StationId();
            if (CraftingEffect* effect = effect_.Get()) effect->SetUniqueId(Name());
        });
        // The bus is remembered so that this same one is unsubscribed later, whatever Bus()
        // returns by then.
        attached_ = Bus();
        if (attached_) attached_->Subscribe<CraftTimeBoostEvent>(this, &CraftingLayout::OnCraftTimeBoost);
    } else {
        NamedEventRegistry::StopListening(kSetBlueprint, *this);
        NamedEventRegistry::StopListening(kRename, *this);
        if (attached_) attached_->Unsubscribe<CraftTimeBoostEvent>(this, &CraftingLayout::OnCraftTimeBoost);
        attached_ = nullptr;
    }
}

void CraftingLayout::OnEnable() { Listen(true); }
void CraftingLayout::OnDisable() { Listen(false); }

void CraftingLayout::OnDestroy() {
    Listen(false);
    BindSpeedUpButton(false);
    CraftingLayoutTrigger::OnDestroy();
}

// On resuming, the round in memory is dropped but its saved start is kept. The once-a-second check
// in Update picks the recipe up again while the window shows this station, and RestoreProgress
// then makes up the time spent paused. StopRound is not used, so no end of the round is published.
void CraftingLayout::OnApplicationPause(bool paused) {
    if (paused || !isStarted_) return;
    currentBlueprint_ = nullptr;
    isCrafting_ = false;
    roundLength_ = timeLeft_ = 0.0f;
    restorePending_ = true;
}

void CraftingLayout::Update() {
    // A category the catalogue lacks is named once, not looked up every frame.
    if (!isStarted_ || !FindCategory() || !HasTime()) return;
    // The bench's lamps pulse while a round is crafting.
    if (auto* bench = GetGameObject().GetComponent<AdditionalBench>()) bench->working = isCrafting_;
    if (!speedUpButton_) BindSpeedUpButton(true);
    const float dt = platform::Time::deltaTime();
    // Once a second an idle station looks whether its window now shows a recipe it can run.
    runCraftTimer_ += dt;
    if (runCraftTimer_ >= 1.0f) {
        runCraftTimer_ = 0.0f;
        if (!isCrafting_) OnSetBlueprint();
    }
    if (!isCrafting_) return;
    bool stoppedByCatchUp = false;
    IStationLayoutWindow* window = LayoutWindow();
    if (window && IsShown()) {
        // Missed time is caught up only while the station is shown; the countdown below also runs
        // when it is not.
        stoppedByCatchUp = RestoreProgress();
        window->SetTimeLeftText(FormatStationTime(timeLeft_));
        window->SetSpeedUpPriceText(std::to_string(SpeedUpPrice()));
        // Progress is the share done: 15 s left of 60 give 0.75. A round length of 0 counts as
        // finished.
        const float q = roundLength_ > 0.0f ? timeLeft_ / roundLength_ : 0.0f;
        window->SetProgress(q < 0.0f ? 1.0f : 1.0f - std::min(q, 1.0f));
    }
    timeLeft_ -= dt;
    if (timeLeft_ > 0.0f) return;
    if (window && IsShown()) {
        window->SetTimeLeftText("");
        window->SetSpeedUpShown(false);
        window->SetSpeedUpPriceText("");
        window->SetProgress(0.0f);
        PublishPlacement(timeLeft_, false);
    }
    if (!stoppedByCatchUp) CompleteRound();
    isCrafting_ = false;
    SaveStartTime(0);
    if (!currentBlueprint_) return;
    // The same recipe repeats by itself while ingredients and room last. When they do not,
    // currentBlueprint_ is kept, so the once-a-second check can start a new round after a refill
    // without treating it as a change of recipe.
    if (!CanCraft(currentBlueprint_)) {
        WorkbenchFinishedEvent finished;
        finished.WorkbenchID = categoryId;
        if (framework::EventManager* target = Bus()) target->Publish(finished);
        return;
    }
    StartRound();
    // StartRound leaves the start unsaved, and with the 0 written above a restart would forget
    // this round.
    SaveStartTime(Now());
}

} // namespace game
