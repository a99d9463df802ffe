#include "game/progression/traders/AdventurerController.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/events/PlayerActionEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/slots/Quest.h"
#include "game/progression/traders/NpcExchangeRules.h"
#include "game/progression/traders/StoredTicks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/WeakRef.h"

namespace game {

namespace {

void Publish(const framework::IEvent& event) {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr) bus->Publish(event);
}

void SetPlotStatus(std::int32_t value) {
    if (GameManager* manager = GameManager::Instance()) manager->Radio().SetPlotStatus(value);
}

// The quest slots of the scene, woken on first use when the scene has none.
Quest& Slots() {
    if (Quest* slots = Quest::Instance()) return *slots;
    return platform::GameObject::Create("QuestSlots").AddComponent<Quest>();
}
} // namespace

AdventurerController::~AdventurerController() { Release(); }

AdventurerController* AdventurerController::Instance() {
    return dynamic_cast<AdventurerController*>(IAdventurerContact::Current());
}

void AdventurerController::Awake() {
    if (!IAdventurerContact::Current()) IAdventurerContact::Serve(this);
}

void AdventurerController::OnDisable() { bagConnections_.clear(); }

void AdventurerController::OnDestroy() { Release(); }

void AdventurerController::Release() {
    bagConnections_.clear();
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<IAdventurerContact>() == this) engine->SetInstance<IAdventurerContact>(nullptr);
}

std::int64_t AdventurerController::GetTimeLeft() const { return StoredTicks::Left(kQuestEndKey); }
bool AdventurerController::HasQuest() const { return PrefsStore::GetInt(kBlueprintKey, -1) != -1; }
bool AdventurerController::IsAcceptedQuest() const { return PrefsStore::GetInt(kAcceptedKey, 0) == 1; }
bool AdventurerController::IsQuestTimeOver() const { return StoredTicks::IsPast(kQuestEndKey); }
bool AdventurerController::IsIntervalOver() const { return StoredTicks::IsPast(kIntervalEndKey); }

const AdventureQuest* AdventurerController::FindQuest(std::int32_t blueprintId) const {
    for (const AdventureQuest& quest : quests)
        if (quest.BlueprintId == blueprintId) return &quest;
    return nullptr;
}

const BlueprintEntity* AdventurerController::Blueprint() const {
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    return current_ && catalog ? catalog->GetBlueprint(current_->BlueprintId) : nullptr;
}

bool AdventurerController::HasRequiredItems() const { return NpcExchangeRules::HasRequiredItems(Blueprint()); }
bool AdventurerController::CanReceiveResults() const { return NpcExchangeRules::CanReceiveResults(Blueprint()); }

void AdventurerController::Load() {
    INpcItemList* list = INpcItemList::Current();
    if (!list) {
        platform::Log::Error("Adventurer: no list window in the scene", this);
        return;
    }
    WatchBags();
    if (!IsQuestTimeOver()) {
        open_ = true;
        current_ = FindQuest(PrefsStore::GetInt(kBlueprintKey, -1));
        if (current_ && Blueprint()) {
            ShowRunning(*list);
            return;
        }
    }
    if (!IsIntervalOver()) {
        open_ = true;
        waiting_ = true;
        list->Open(*this, *this);
        list->ShowCountdown(StoredTicks::Left(kIntervalEndKey));
        return;
    }
    waiting_ = false;
    if (PrefsStore::GetInt(kBlueprintKey, -1) == -1 && !PickQuest()) return;
    current_ = FindQuest(PrefsStore::GetInt(kBlueprintKey, -1));
    if (!current_ || !Blueprint()) {
        // A stored quest the rows no longer hold: draw again.
        if (!PickQuest()) return;
        current_ = FindQuest(PrefsStore::GetInt(kBlueprintKey, -1));
    }
    if (!IsAcceptedQuest()) {
        const platform::WeakRef<AdventurerController> self(this);
        Slots().ShowFirstQuestPopup([self] {
            if (AdventurerController* adventurer = self.Get()) adventurer->Accept();
        });
        return;
    }
    ShowRunning(*list);
}

void AdventurerController::ShowRunning(INpcItemList& list) {
    open_ = true;
    list.Open(*this, *this);
    list.SetIcon(nullptr);
    list.ShowOffer(*Blueprint(), HasRequiredItems(), GetTimeLeft());
}

// No quest rows, or none with a blueprint the catalogue knows, offers nothing.
bool AdventurerController::PickQuest() {
    std::vector<const AdventureQuest*> usable;
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    for (const AdventureQuest& quest : quests)
        if (catalog && catalog->GetBlueprint(quest.BlueprintId) &&
            !catalog->GetBlueprint(quest.BlueprintId)->RequiredItems.Items.empty())
            usable.push_back(&quest);
    if (usable.empty()) {
        current_ = nullptr;
        PrefsStore::SetInt(kBlueprintKey, -1);
        platform::Log::Error("Adventurer: no quest row with a known blueprint; no quest to give", this);
        if (INpcItemList* list = INpcItemList::Current()) {
            open_ = true;
            list->Open(*this, *this);
            list->ShowEmpty();
        }
        return false;
    }
    current_ = usable[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(usable.size())))];
    PrefsStore::SetInt(kBlueprintKey, current_->BlueprintId);
    PrefsStore::SetInt(kAcceptedKey, 0);

    const BlueprintEntity& blueprint = *catalog->GetBlueprint(current_->BlueprintId);
    // The first slot names the place and the first required item; the popup
    // fills the task text from them.
    QuestTask slot;
    slot.type = QuestSlotType::Dynamic;
    slot.status = QuestSlotStatus::In;
    slot.stater = QuestSlotStater::Adventurer;
    slot.message = kTaskKey;
    slot.item = QuestThing{static_cast<std::int32_t>(blueprint.RequiredItems.Items.front().ItemId()), blueprint.BlueprintId};
    slot.location = QuestLocation{"", kDestinationPrefix + current_->destination, Difficulty::None};
    SetPlotStatus(current_->plotStatus);
    Slots().SetFirstSlot(std::move(slot));
    return true;
}

void AdventurerController::Accept() {
    if (!current_) return;
    platform::Log::Info("[Adventurer] quest " + std::to_string(current_->BlueprintId) + " accepted", this);
    Quest* slots = Quest::Instance();
    if (slots)
        if (QuestTask* first = slots->GetFirstSlot()) first->status = QuestSlotStatus::Agree;
    PrefsStore::SetInt(kAcceptedKey, 1);
    StoredTicks::Write(kQuestEndKey, StoredTicks::Now() + static_cast<std::int64_t>(current_->duration) * StoredTicks::kPerSecond);
    if (slots) slots->SaveFirstSlot();
}

void AdventurerController::EndQuest() {
    Quest* slots = Quest::Instance();
    if (!IsAcceptedQuest() || !slots) return;
    SetPlotStatus(-1);
    PrefsStore::SetInt(kAcceptedKey, 0);
    if (QuestTask* first = slots->GetFirstSlot()) first->status = QuestSlotStatus::Out;
    slots->SaveFirstSlot();
    StoredTicks::Write(kQuestEndKey, StoredTicks::Now());
    PrefsStore::SetInt(kBlueprintKey, -1);
}

void AdventurerController::Exchange() {
    const BlueprintEntity* blueprint = Blueprint();
    if (!IsAcceptedQuest() || !HasRequiredItems()) return;
    if (!CanReceiveResults()) {
        NpcExchangeRules::ShowFullNotices(*blueprint);
        return;
    }
    std::string taken;
    std::string given;
    NpcExchangeRules::Swap(*blueprint, taken, given);
    StoredTicks::Write(kIntervalEndKey, StoredTicks::Now() + static_cast<std::int64_t>(interval) * StoredTicks::kPerSecond);
    waiting_ = true;
    EndQuest();
    if (INpcItemList* list = INpcItemList::Current()) list->Close();
    ExchangeDoneSignal done;
    done.BlueprintId = blueprint->BlueprintId;
    done.NpcName = kNpcName;
    done.ResultItemName = blueprint->ResultItems.Items.empty()
                              ? std::string()
                              : NpcExchangeRules::ItemName(blueprint->ResultItems.Items.front().ItemId());
    done.RequiredItemName = NpcExchangeRules::ItemName(blueprint->RequiredItems.Items.front().ItemId());
    Publish(done);
    platform::Log::Info("[Adventurer] quest " + std::to_string(done.BlueprintId) + " delivered: took " + taken +
                            " gave " + given,
                        this);
    // The adventurer's quest is the first slot.
    Publish(QuestRef(static_cast<std::int64_t>(0), QuestType::Adventurer));
    if (MiaQuests::Instance()) Publish(NpcQuestCompletedEvent(kNpcName));
}

void AdventurerController::Refresh() {
    if (!open_) return;
    INpcItemList* list = INpcItemList::Current();
    if (!list) return;
    if (!IsIntervalOver()) {
        list->Open(*this, *this);
        list->ShowCountdown(StoredTicks::Left(kIntervalEndKey));
    } else if (current_ && Blueprint()) {
        list->ShowOffer(*Blueprint(), HasRequiredItems(), GetTimeLeft());
    }
}

void AdventurerController::Update() {
    const float now = platform::Time::time();
    if (nextCheck_ >= now) return;
    if (open_ && waiting_ && IsIntervalOver())
        if (INpcItemList* list = INpcItemList::Current()) list->Close();
    if (IsQuestTimeOver()) EndQuest();
    nextCheck_ = now + 1.0f;
}

void AdventurerController::WatchBags() {
    NpcExchangeRules::WatchPlayerBags(bagConnections_, [this] { Refresh(); });
}

} // namespace game
