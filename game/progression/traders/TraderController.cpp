/*
 * Runs a trader's offer cycle in the shared list window. Load is the centre: it records which
 * trader is shown, opens the window, and either draws and shows an offer or, while the stored
 * restock time lies ahead, shows the countdown and sets waiting_. Exchange performs the deal,
 * writes the new restock time, clears the stored offer and calls Load again, which then lands in
 * the countdown; Update calls Load once more when the time has passed. The category id and trader
 * name set by Load form the preferences keys, so it must run before the other steps.
 */
#include "game/progression/traders/TraderController.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/CraftingCategoryEntity.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/InventoryManager.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/traders/NpcExchangeRules.h"
#include "game/progression/traders/StoredTicks.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace game {

namespace {

// Without a core or an event manager the event is dropped silently, so a deal completes all the
// same.
void Publish(const framework::IEvent& event) {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr) bus->Publish(event);
}

// Level 0 stands in when no game manager exists, which leaves only blueprints with an AccessLevel
// of 0 or less eligible.
std::int32_t PlayerLevel() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Experience().Level() : 0;
}

} // namespace

TraderController::~TraderController() { Release(); }

TraderController* TraderController::Instance() { return dynamic_cast<TraderController*>(ITraderContact::Current()); }

void TraderController::Awake() {
    if (!ITraderContact::Current()) ITraderContact::Serve(this);
}

void TraderController::OnDisable() { bagConnections_.clear(); }

void TraderController::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor, so it must bear being called twice. The contact
// slot is emptied only if it still holds this trader, which keeps another one's registration, and
// the engine may already be gone at that point.
void TraderController::Release() {
    bagConnections_.clear();
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<ITraderContact>() == this) engine->SetInstance<ITraderContact>(nullptr);
}

// Both bounds are inclusive: AccessLevel 3 and Level 10 suit players from 3 to 10.
bool TraderController::IsEligible(const BlueprintEntity& blueprint, std::int32_t playerLevel) {
    return blueprint.Config().Level >= playerLevel && blueprint.Config().AccessLevel <= playerLevel;
}

const BlueprintEntity* TraderController::CurrentOffer() const {
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    return catalog && offerId_ >= 0 ? catalog->GetBlueprint(offerId_) : nullptr;
}

const ICraftingCategory* TraderController::FindCategory(const std::string& categoryId) const {
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    if (!catalog) return nullptr;
    for (const ICraftingCategory* category : catalog->GetCategories())
        if (category && category->CategoryId() == categoryId) return category;
    return nullptr;
}

void TraderController::DrawOffer(const ICraftingCategory& category) {
    const std::int32_t level = PlayerLevel();
    // The list is shared by all traders, so its pointers count only within this call.
    candidates_.clear();
    for (const BlueprintEntity* blueprint : category.Blueprints().Entities)
        if (blueprint && IsEligible(*blueprint, level)) candidates_.push_back(blueprint);
    if (candidates_.empty()) {
        offerId_ = -1;
        PrefsStore::SetInt(OfferKey(categoryId_, traderName_), -1);
        return;
    }
    const int index = platform::Random::Range(0, static_cast<int>(candidates_.size()));
    offerId_ = candidates_[static_cast<std::size_t>(index)]->BlueprintId;
    PrefsStore::SetInt(OfferKey(categoryId_, traderName_), offerId_);
}

// Takes the stored id only if the category still lists that blueprint; an id the category has
// dropped leaves no offer.
void TraderController::FindStoredOffer(const ICraftingCategory& category) {
    const std::int32_t stored = PrefsStore::GetInt(OfferKey(categoryId_, traderName_), -1);
    offerId_ = -1;
    if (stored == -1) return;
    for (const BlueprintEntity* blueprint : category.Blueprints().Entities)
        if (blueprint && blueprint->BlueprintId == stored) {
            offerId_ = stored;
            return;
        }
}

void TraderController::ShowIcon(INpcItemList& list, const ICraftingCategory& category) {
    list.SetIcon(category.Icon());
    const std::string& name = category.Config().CategoryIconName;
    // The window simply shows no icon; the log says which sprite the category lacks, once.
    if (!category.Icon() && !name.empty() && missingIcons_.insert(category.CategoryId()).second)
        platform::Log::Info("Trader " + traderName_ + ": no icon \"" + name + "\" for category " + category.CategoryId(),
                            this);
}

bool TraderController::IsRestockDue() const { return StoredTicks::IsPast(TimerKey(categoryId_, traderName_)); }

void TraderController::Load(const std::string& categoryId, const std::string& traderName) {
    INpcItemList* list = INpcItemList::Current();
    if (!list) {
        platform::Log::Error("Trader " + traderName + ": no list window in the scene", this);
        return;
    }
    categoryId_ = categoryId;
    traderName_ = traderName;
    open_ = true;
    list->Open(*this, *this);
    WatchBags();
    const ICraftingCategory* category = FindCategory(categoryId);
    if (!category) {
        // An unknown category has nothing to offer; the window says so.
        offerId_ = -1;
        waiting_ = false;
        list->SetIcon(nullptr);
        list->ShowEmpty();
        platform::Log::Error("Trader " + traderName + ": no crafting category \"" + categoryId + "\"; no offer", this);
        return;
    }
    FindStoredOffer(*category);
    ShowIcon(*list, *category);
    // A key never written counts as past, so a first visit draws at once.
    if (IsRestockDue()) {
        DrawOffer(*category);
        waiting_ = false;
        if (!CurrentOffer())
            platform::Log::Error("Trader " + traderName + ": no blueprint of \"" + categoryId + "\" suits level " +
                                     std::to_string(PlayerLevel()) + "; no offer",
                                 this);
        ShowCurrent(*list);
    } else {
        list->ShowCountdown(StoredTicks::Left(TimerKey(categoryId_, traderName_)));
        waiting_ = true;
    }
}

void TraderController::ShowCurrent(INpcItemList& list) {
    if (const BlueprintEntity* offer = CurrentOffer())
        list.ShowOffer(*offer, NpcExchangeRules::HasRequiredItems(offer), std::nullopt);
    else
        list.ShowEmpty();
}

// While the countdown runs after a deal, offerId_ is -1, so CurrentOffer is null and a press of
// the button ends at the first check.
void TraderController::Exchange() {
    const BlueprintEntity* offer = CurrentOffer();
    if (!NpcExchangeRules::HasRequiredItems(offer)) {
        platform::Log::Info("Trader " + traderName_ + ": the player lacks the items of the offer", this);
        return;
    }
    if (!NpcExchangeRules::CanReceiveResults(offer)) {
        NpcExchangeRules::ShowFullNotices(*offer);
        return;
    }
    std::string taken;
    std::string given;
    // Both checks must come first, since Swap does not undo a half-done exchange. Bag signals can
    // call Refresh during the swap; the restock time is still past then, so it shows the offer
    // with its new counts.
    NpcExchangeRules::Swap(*offer, taken, given);
    // 300 seconds become 3,000,000,000 ticks, beyond 32 bits, hence the widening before the
    // multiplication. The write must precede Load below, which would otherwise find the restock
    // due and draw again at once.
    StoredTicks::Write(TimerKey(categoryId_, traderName_),
                       StoredTicks::Now() + static_cast<std::int64_t>(restockInterval) * StoredTicks::kPerSecond);
    ExchangeDoneSignal done;
    done.BlueprintId = offer->BlueprintId;
    done.NpcName = traderName_;
    done.ResultItemName = given;
    done.RequiredItemName = taken;
    Publish(done);
    platform::Log::Info("[Trader] " + traderName_ + " traded blueprint " + std::to_string(done.BlueprintId) +
                            ": took " + taken + " gave " + given,
                        this);
    PublishTradeEvents();
    PrefsStore::SetInt(OfferKey(categoryId_, traderName_), -1);
    Load(categoryId_, traderName_);
}

// Each deal reports its category, but quest progress counts only for the one in kTraderCategory.
void TraderController::PublishTradeEvents() const {
    Publish(TradeCompletedEvent(categoryId_));
    if (categoryId_ != kTraderCategory) return;
    Publish(QuestStatusEvent(std::string(), QuestType::Trader, QuestEventStatus::Completed));
    if (MiaQuests* chain = MiaQuests::Instance()) chain->AddProgress(MiaQuestType::ExchangeWithTrader);
}

void TraderController::Refresh() {
    if (!open_) return;
    INpcItemList* list = INpcItemList::Current();
    if (!list) return;
    if (IsRestockDue()) {
        // After a deal offerId_ is -1, so once the time has passed a bag change leaves the window
        // as it is until Update draws the next offer.
        if (CurrentOffer()) ShowCurrent(*list);
    } else {
        list->ShowCountdown(StoredTicks::Left(TimerKey(categoryId_, traderName_)));
    }
}

void TraderController::HideList() {
    if (INpcItemList* list = INpcItemList::Current()) list->Close();
}

void TraderController::Update() {
    if (!open_ || !waiting_) return;
    const float now = platform::Time::time();
    // Reading the timer parses preference text, so it is checked at most about once a second. Load
    // clears waiting_ when it draws, which ends the polling.
    if (nextCheck_ >= now) return;
    if (IsRestockDue()) Load(categoryId_, traderName_);
    nextCheck_ = now + 1.0f;
}

// The player's bags are watched while the trader is open; they may register
// after the trader wakes, so each opening takes the current ones.
void TraderController::WatchBags() {
    NpcExchangeRules::WatchPlayerBags(bagConnections_, [this] { Refresh(); });
}

} // namespace game
