/*
 * Keeps the list of quest slots, the adventurer's first and the raiders' behind them, and carries
 * each change of status into the preferences. Awake registers the object and loads or creates the
 * list; Start then expires old slots and listens for new items. A slot typically goes from In to
 * Agree when started, to TakeItem when its item is in hand and to Success when collected. The
 * inert flags run parallel to the list, and nearly every method asks IsInert before touching a
 * slot.
 */
#include "game/progression/quests/slots/Quest.h"

#include <algorithm>

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "game/core/SceneNames.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsX.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/locations/quests/MiaQuests.h"
#include "game/loot/BoxTrigger.h"
#include "game/player/BaseCharacterController.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/quests/slots/IQuestSlotViews.h"
#include "game/progression/quests/slots/QuestSlotTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "services/time/TimeService.h"

namespace game {

namespace {

// Without a core or an event manager the event is dropped, so quest state can still change while
// those are not up.
void Publish(const framework::IEvent& event) {
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr) bus->Publish(event);
}

// The (follow-up unlocked when the first is in hand) pairs of the adventurer's slots.
constexpr std::pair<int, int> kFollowUps[] = {{0, 1},   {2, 3},   {2, 4},   {8, 9},  {10, 11},
                                              {12, 13}, {14, 15}, {14, 16}, {18, 19}};


} // namespace

Quest::~Quest() { Release(); }

// The registered instance is preferred. The search behind it can find a Quest that has not
// registered itself yet, as that happens only in Awake.
Quest* Quest::Instance() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (Quest* quest = engine->Instance<Quest>()) return quest;
    return platform::FindObjectOfType<Quest>(true);
}

// Runs from both OnDestroy and the destructor, so it has to bear being called twice. The
// comparisons with this leave a newer Quest registered if one has already taken the place.
void Quest::Release() {
    itemsAdded_.Disconnect();
    if (auto* engine = platform::Engine::CurrentOrNull()) {
        if (engine->Instance<Quest>() == this) engine->SetInstance<Quest>(nullptr);
        if (engine->Instance<IQuestSlots>() == this) engine->SetInstance<IQuestSlots>(nullptr);
    }
}

void Quest::OnDestroy() { Release(); }

const QuestTask* Quest::Slot(int index) const {
    return index >= 0 && index < static_cast<int>(slots_.size()) ? &slots_[static_cast<std::size_t>(index)] : nullptr;
}

// An index outside the list counts as inert. That makes this the range check as well: a current
// index of -1, meaning no quest, is turned away by the same test as a slot whose item is unknown.
bool Quest::IsInert(int index) const {
    return index < 0 || index >= static_cast<int>(inert_.size()) || inert_[static_cast<std::size_t>(index)];
}

void Quest::SetQuestCurrentIndex(int index) {
    currentIndex_ = index;
    PrefsStore::SetInt(kCurrentIndexKey, index);
}

void Quest::SetCurrentPlace(std::string scene, Difficulty difficulty) {
    scene_ = std::move(scene);
    difficulty_ = difficulty;
}

// Without a game manager nothing is registered or loaded, and ready_ stays false so that Start
// does nothing either.
void Quest::Awake() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    platform::Engine::Current().SetInstance<Quest>(this);
    IQuestSlots::SetCurrent(this);
    IQuestSlotReset::Serve(this);
    IRaiderQuestSlots::Serve(this);
    // The slots name scenes: the scene this manager belongs to is the current one
    // (the location section may still name the scene being left).
    scene_ = GetGameObject().GetScene().name;
    if (manager->HasSection(typeid(GameManagerMapController))) {
        // The map's location is only the fallback for an object whose scene has no name.
        if (scene_.empty()) scene_ = manager->Map().CurrentLocation();
        difficulty_ = manager->Map().LocationDifficulty();
    }
    currentIndex_ = PrefsStore::GetInt(kCurrentIndexKey, -1);
    // Either a stored slot count or an active quest means there is saved state to load. Only when
    // both are missing is a new list created, since creating one saves over the adventurer's
    // slots.
    if (PrefsStore::GetInt(kNumberAllKey, 0) > 0 || PrefsX::GetBool(kActiveKey, false))
        LoadSlots();
    else
        CreateSlots();
    ready_ = true;
}

void Quest::Start() {
    if (!ready_) return;
    if (PrefsX::GetBool(kActiveKey, false)) {
        // Deadlines are compared only with a real clock reading; without one no slot expires in
        // this Start.
        if (services::TimeService::HasTime()) {
            const platform::DateTime now = services::TimeService::UtcNow();
            // Only the adventurer's slots are checked for expiry here, and the second bound covers
            // a list shorter than that.
            for (int i = 0; i < kAdventurerSlots && i < static_cast<int>(slots_.size()); ++i) {
                if (IsInert(i) || !slots_[static_cast<std::size_t>(i)].IsRunning()) continue;
                const std::string text = PrefsStore::GetString(Key("QuestTime_", i));
                if (text.empty()) continue;
                platform::DateTime end;
                if (!platform::DateTime::TryParse(text, end)) {
                    // Kept aside, so the next save does not lose it; the slot runs on.
                    const std::string key = Key("QuestTime_", i);
                    const std::string side = PrefsStore::KeepUnreadable(key, text);
                    platform::Log::Warning("[Quest] the time limit under '" + key + "' cannot be read; it is kept under '" +
                                               side + "' and the slot is left as it is",
                                           this);
                    continue;
                }
                if (end < now) ExpireSlot(i);
            }
        }
        // The boxes are not filled here but in the next Update, which sees this flag.
        if (!SceneNames::IsLocations(scene_)) placePending_ = true;
    }
    if (InventoryManager* inventory = InventoryManager::Current()) {
        const auto& collections = inventory->LootCollections();
        // The handler captures this, so the connection is kept in itemsAdded_ and cut in Release.
        // Only the first loot collection is watched, the same one CheckInventoryForQuestItem
        // searches.
        if (!collections.empty() && collections.front().collection)
            itemsAdded_ = collections.front().collection->OnAddedItem.Connect(
                [this](const ItemList& items, std::uint32_t, bool) { OnItemsAdded(items); });
    }
}

void Quest::Update() {
    if (!placePending_) return;
    // Cleared first, so the items are placed once for each request and not on each frame.
    placePending_ = false;
    PlaceQuestItems();
}

// --- building and storing the slot list

void Quest::ApplyDynamicRule(int index) {
    // Both dynamic types go back to the first location row, and Dynamic also draws a new item.
    // Slots of other types are left as they are. Nothing is saved here, so callers store the list
    // afterwards.
    QuestTask& slot = slots_[static_cast<std::size_t>(index)];
    if (slot.type == QuestSlotType::DynamicLocation) {
        slot.location = QuestSlotTables::Locations()[0];
    } else if (slot.type == QuestSlotType::Dynamic) {
        slot.location = QuestSlotTables::Locations()[0];
        slot.item = QuestSlotTables::Items()[static_cast<std::size_t>(
            draws_.Range(0, QuestSlotTables::kDynamicItemRows))];
    }
}

void Quest::MarkInert() {
    ItemController* items = ItemController::Controller();
    const BlueprintCatalog* blueprints = BlueprintCatalog::Instance();
    // Sized anew from the list, because other methods index both with the same number. This has to
    // run after the list is rebuilt and before it is saved.
    inert_.assign(slots_.size(), false);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto& item = slots_[i].item;
        // A slot without an item has nothing to look up and stays usable.
        if (!item) continue;
        // Both the item's config and its blueprint must be found. If either catalog is missing,
        // each slot that names an item becomes inert.
        const bool known = items && items->TryGetItemConfig(static_cast<std::uint32_t>(item->item)) && blueprints &&
                           blueprints->GetBlueprint(item->blueprint);
        inert_[i] = !known;
    }
}

// Builds the list from the tables and saves it. The adventurer's slots start over, while the
// raiders' status and progress are read back from the preferences and so survive a rebuild.
// Assigning slots_ makes earlier pointers and references into the list unusable.
void Quest::CreateSlots() {
    slots_ = QuestSlotTables::AdventurerSlots();
    // Every slot of the table starts locked, so a new list would offer
    // nothing: the first slot, head of the first chain, opens.
    slots_.front().status = QuestSlotStatus::In;
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) ApplyDynamicRule(i);
    for (QuestTask& slot : QuestSlotTables::RaiderSlots(draws_)) {
        // The raider's number is its place in the whole list, so its keys continue where the
        // adventurer's end and do not collide with them.
        const int i = static_cast<int>(slots_.size());
        slot.status = static_cast<QuestSlotStatus>(PrefsStore::GetInt(Key("QuestStatus_", i), 0));
        slot.progress = PrefsStore::GetInt(Key("QuestCountFact_", i), 0);
        slots_.push_back(std::move(slot));
    }
    // Comes before SaveAllSlots, since SaveSlot consults the new flags.
    MarkInert();
    // A count above 0 is what makes the next Awake load the list instead of creating it.
    PrefsStore::SetInt(kNumberAllKey, static_cast<std::int32_t>(slots_.size()));
    SaveAllSlots();
}

// Rebuilds the list from the preferences. The adventurer's slots are read field by field with the
// table's texts as defaults, while the raiders' come from their table and take only status,
// progress and the shown mark from storage.
void Quest::LoadSlots() {
    slots_.clear();
    for (int i = 0; i < kAdventurerSlots; ++i) {
        QuestTask slot;
        // Texts equal to the table's are not stored: an absent one is the table's.
        const QuestTask table = DefaultTexts(i);
        slot.message = PrefsStore::GetString(Key("QuestMessage_", i), table.message);
        slot.messageShort = PrefsStore::GetString(Key("QuestMessageShort_", i), table.messageShort);
        slot.type = static_cast<QuestSlotType>(PrefsStore::GetInt(Key("QuestType_", i), 0));
        slot.location = QuestLocation{PrefsStore::GetString(Key("QuestScene_", i), table.location->scene),
                                      PrefsStore::GetString(Key("QuestLocation_", i), table.location->text),
                                      static_cast<Difficulty>(PrefsStore::GetInt(Key("QuestDifficulty_", i), 0))};
        const int item = PrefsStore::GetInt(Key("QuestItem_", i), 0);
        const int blueprint = PrefsStore::GetInt(Key("QuestBlueprint_", i), 0);
        // SaveSlot writes -1 for both numbers when a slot has no item, and only that pair reads
        // back as none. Missing keys read as 0 and 0, which gives an item that MarkInert then
        // looks up.
        if (item == -1 && blueprint == -1)
            slot.item.reset();
        else
            slot.item = QuestThing{item, blueprint};
        slot.count = PrefsStore::GetInt(Key("QuestCount_", i), 0);
        slot.status = static_cast<QuestSlotStatus>(PrefsStore::GetInt(Key("QuestStatus_", i), 0));
        slot.stater = static_cast<QuestSlotStater>(PrefsStore::GetInt(Key("QuestStater_", i), 0));
        slot.IsShowed = PrefsStore::GetInt(Key("QuestShowed_", i), 0) == 1;
        slots_.push_back(std::move(slot));
    }
    // Relies on the adventurer's slots having been added first: the list's current size is the
    // index used in the raider's keys.
    for (QuestTask& slot : QuestSlotTables::RaiderSlots(draws_)) {
        const int i = static_cast<int>(slots_.size());
        slot.status = static_cast<QuestSlotStatus>(PrefsStore::GetInt(Key("QuestStatus_", i), 0));
        slot.progress = PrefsStore::GetInt(Key("QuestCountFact_", i), 0);
        slot.IsShowed = PrefsStore::GetInt(Key("QuestShowed_", i), 0) == 1;
        slots_.push_back(std::move(slot));
    }
    MarkInert();
}

void Quest::SaveSlot(int index) {
    // An inert slot is not written, so what was stored for it stays untouched until its item is
    // known again.
    if (IsInert(index)) return;
    const QuestTask& slot = slots_[static_cast<std::size_t>(index)];
    PrefsStore::SetInt(Key("QuestType_", index), static_cast<std::int32_t>(slot.type));
    // A raider slot's texts come from the table at every load; an adventurer
    // slot's are stored only where they differ from the table's.
    if (index < kAdventurerSlots) {
        const QuestTask table = DefaultTexts(index);
        SaveText(Key("QuestMessage_", index), slot.message, table.message);
        SaveText(Key("QuestMessageShort_", index), slot.messageShort, table.messageShort);
        SaveText(Key("QuestLocation_", index), slot.location ? slot.location->text : "", table.location->text);
        SaveText(Key("QuestScene_", index), slot.location ? slot.location->scene : "", table.location->scene);
    }
    // A slot without a location is stored as Easy.
    PrefsStore::SetInt(Key("QuestDifficulty_", index),
                       static_cast<std::int32_t>(slot.location ? slot.location->difficulty : Difficulty::Easy));
    PrefsStore::SetInt(Key("QuestItem_", index), slot.item ? slot.item->item : -1);
    PrefsStore::SetInt(Key("QuestBlueprint_", index), slot.item ? slot.item->blueprint : -1);
    PrefsStore::SetInt(Key("QuestStatus_", index), static_cast<std::int32_t>(slot.status));
    PrefsStore::SetInt(Key("QuestStater_", index), static_cast<std::int32_t>(slot.stater));
    PrefsStore::SetInt(Key("QuestCount_", index), slot.count);
    PrefsStore::SetInt(Key("QuestCountFact_", index), slot.progress);
    PrefsStore::SetInt(Key("QuestShowed_", index), slot.IsShowed ? 1 : 0);
}

// Builds the texts a slot has by default from its index: slot 3 gets the message key
// "Quest_popup/Task_3". The location must be set, because loading and saving read through it
// without a check.
QuestTask Quest::DefaultTexts(int index) {
    QuestTask texts;
    texts.message = "Quest_popup/Task_" + std::to_string(index);
    texts.location = QuestSlotTables::Locations()[0];
    return texts;
}

// A value equal to the table's also removes an older stored one. Otherwise the next load would
// bring the old text back in place of the default.
void Quest::SaveText(const std::string& key, const std::string& value, const std::string& tableValue) {
    if (value != tableValue)
        PrefsStore::SetString(key, value);
    else if (PrefsStore::HasKey(key))
        PrefsStore::DeleteKey(key);
}

void Quest::SaveAllSlots() {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) SaveSlot(i);
}

// Writes the status key alone, for changes that leave the slot's other fields as they were.
void Quest::SaveStatus(int index) {
    if (IsInert(index)) return;
    PrefsStore::SetInt(Key("QuestStatus_", index), static_cast<std::int32_t>(slots_[static_cast<std::size_t>(index)].status));
}

// Changes the slot and its stored status together, so a restart finds the same state.
void Quest::SetStatus(int index, QuestSlotStatus status) {
    if (IsInert(index)) return;
    slots_[static_cast<std::size_t>(index)].status = status;
    SaveStatus(index);
}

// An absent limit reads as none, as an empty one does.
void Quest::ClearQuestTime(int index) {
    if (!IsInert(index) && PrefsStore::HasKey(Key("QuestTime_", index))) PrefsStore::DeleteKey(Key("QuestTime_", index));
}

void Quest::ClearNext() {
    if (PrefsStore::HasKey(kNextKey)) PrefsStore::DeleteKey(kNextKey);
}

// --- where a slot's item waits

bool Quest::IsHere(const QuestTask& slot) const {
    // Both scene and difficulty must match; the same scene on another difficulty is another place.
    return slot.location && slot.location->scene == scene_ && slot.location->difficulty == difficulty_;
}

bool Quest::IsQuestItemHere(std::uint32_t itemId) const {
    // Only accepted slots count. Once the item is in hand the slot is at TakeItem, and the answer
    // for it turns false.
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!inert_[i] && slots_[i].status == QuestSlotStatus::Agree && slots_[i].Targets(itemId) && IsHere(slots_[i]))
            return true;
    return false;
}

void Quest::PlaceQuestItems() {
    std::vector<BoxTrigger*> boxes;
    // Boxes that hang under a character are left out, so a quest item is not put into something a
    // character carries.
    for (BoxTrigger* box : platform::FindObjectsOfType<BoxTrigger>())
        if (!box->GetGameObject().GetComponentInParent<BaseCharacterController>(true)) boxes.push_back(box);
    std::vector<int> running;
    // Collects the accepted slots first, so the method can leave early when there is no slot to
    // serve or no box to use.
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        if (!IsInert(i) && slots_[static_cast<std::size_t>(i)].status == QuestSlotStatus::Agree) running.push_back(i);
    if (running.empty() || boxes.empty()) return;
    for (int i : running) {
        const QuestTask& slot = slots_[static_cast<std::size_t>(i)];
        if (!slot.item || !IsHere(slot)) continue;
        const auto wanted = static_cast<std::uint32_t>(slot.item->item);
        // Looks through the boxes for the wanted item, so a scene that already holds it does not
        // get a second one. Empty cells are skipped.
        const bool held = std::any_of(boxes.begin(), boxes.end(), [wanted](const BoxTrigger* box) {
            return std::any_of(box->Items().begin(), box->Items().end(),
                               [wanted](const auto& cell) { return cell && cell->ID() == wanted; });
        });
        if (held) continue;
        // The draw is used directly as an index, so its upper bound has to be exclusive. Boxes are
        // drawn separately for each slot, so two quest items may end up in the same one.
        BoxTrigger* box = boxes.size() > 1
                              ? boxes[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(boxes.size())))]
                              : boxes.front();
        box->AddItem(wanted);
        box->SetQuestMarker(true);
        platform::Log::Info("[Quest] the item " + std::to_string(wanted) + " of slot " + std::to_string(i) +
                                " waits in " + box->GetGameObject().Name(),
                            this);
    }
}

// --- the item in hand

void Quest::OnItemsAdded(const std::vector<InventoryItemBase*>& items) {
    // Items picked up while no quest is active change nothing.
    if (!PrefsX::GetBool(kActiveKey, false)) return;
    for (const InventoryItemBase* item : items) {
        if (!item) continue;
        // The search does not stop at the first match: one item moves each accepted slot that
        // wants it to TakeItem.
        for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
            QuestTask& slot = slots_[static_cast<std::size_t>(i)];
            if (IsInert(i) || slot.status != QuestSlotStatus::Agree || !slot.Targets(item->ID())) continue;
            slot.status = QuestSlotStatus::TakeItem;
            // Only the adventurer's progress is set here; a raider slot keeps its own count.
            if (slot.stater == QuestSlotStater::Adventurer) slot.progress = 1;
            SaveStatus(i);
            UnlockFollowUps();
        }
    }
}

// Opens the slots that follow one whose item is in hand: with slot 2 at TakeItem, both 3 and 4 go
// to In. It has to run before the first slot is collected, because at Success the slot no longer
// matches.
void Quest::UnlockFollowUps() {
    for (const auto& [first, second] : kFollowUps) {
        const QuestTask* a = Slot(first);
        if (a && !IsInert(first) && a->status == QuestSlotStatus::TakeItem && Slot(second))
            SetStatus(second, QuestSlotStatus::In);
    }
}

// Covers an item the player already holds, for which no added event will come. It does what
// OnItemsAdded does, but for one slot and without asking for its present status.
void Quest::CheckInventoryForQuestItem(int index) {
    if (IsInert(index)) return;
    InventoryManager* inventory = InventoryManager::Current();
    if (!inventory || inventory->LootCollections().empty() || !inventory->LootCollections().front().collection) return;
    QuestTask& slot = slots_[static_cast<std::size_t>(index)];
    // Further matching cells only repeat the same change and save, so several copies of the item
    // give the same result as one.
    for (const auto& cell : inventory->LootCollections().front().collection->Items()) {
        const InventoryItemBase* item = cell ? cell->item() : nullptr;
        if (!item || !slot.Targets(item->ID())) continue;
        slot.status = QuestSlotStatus::TakeItem;
        if (slot.stater == QuestSlotStater::Adventurer) slot.progress = 1;
        SaveStatus(index);
        UnlockFollowUps();
    }
}

// --- starting, ending and counting

void Quest::StartQuest(int index) {
    // Accepts the slot, stores its deadline when the clock has a reading, and tells listeners
    // about the new count and the timer. An inert or out-of-range index is refused before anything
    // is written.
    if (IsInert(index)) return;
    // OnItemsAdded ignores items until this flag is set, and the next Start checks deadlines only
    // while it is.
    PrefsX::SetBool(kActiveKey, true);
    SetStatus(index, QuestSlotStatus::Agree);
    const QuestTask& slot = slots_[static_cast<std::size_t>(index)];
    // Without a reading of the clock no deadline is stored: a zero date would expire at once.
    if (services::TimeService::HasTime()) {
        const platform::DateTime now = services::TimeService::UtcNow();
        PrefsStore::SetString(Key("QuestTime_", index), now.AddDays(kQuestDays).ToString());
        // The date for the next quest is stored for slots that are not the raiders'.
        if (slot.stater != QuestSlotStater::Raiders)
            PrefsStore::SetString(kNextKey, now.AddDays(kNextQuestDelayDays).ToString());
    } else {
        platform::Log::Warning("[Quest] the clock has no reading yet; slot " + std::to_string(index) +
                                   " runs without a time limit",
                               this);
    }
    QuestCountChanged.Invoke();
    const std::optional<platform::TimeSpan> left = TimeLeft(index);
    // Without a deadline there is no timer to announce, though the count has already been raised.
    if (!left) return;
    // The timer is named by the slot's index for the adventurer and by its quest key for raiders.
    // ExpireSlot must use the same names, or listeners could not match the end to the start.
    if (slot.stater == QuestSlotStater::Adventurer)
        Publish(QuestWithTimerStarted(index, std::to_string(index), MentorType::Adventurer, *left));
    else if (slot.stater == QuestSlotStater::Raiders)
        Publish(QuestWithTimerStarted(index, GetQuestKey(slot), MentorType::Raider, *left));
}

// Gives no value for an inert slot, a missing deadline or an unreadable one. A deadline that has
// passed still gives a value, a negative one: two hours late reads as minus two hours.
std::optional<platform::TimeSpan> Quest::TimeLeft(int index) const {
    if (IsInert(index)) return std::nullopt;
    const std::string text = PrefsStore::GetString(Key("QuestTime_", index));
    platform::DateTime end;
    if (text.empty()) return std::nullopt;
    if (!platform::DateTime::TryParse(text, end)) {
        // A damaged deadline must not read as "already over": the slot runs on without one.
        platform::Log::Warning("[Quest] the deadline of slot " + std::to_string(index) + " (\"" + text +
                                   "\") is not a date and time; the slot has no time limit",
                               this);
        return std::nullopt;
    }
    return end - services::TimeService::UtcNow();
}

// Puts the slot back to In, so it can be offered again, and removes its deadline, the current
// index and the date for the next quest. A dynamic slot then gets its location, and for Dynamic
// its item, set anew before the list is saved.
void Quest::ExpireSlot(int index) {
    if (IsInert(index)) return;
    SetStatus(index, QuestSlotStatus::In);
    ClearQuestTime(index);
    currentIndex_ = -1;
    PrefsStore::SetInt(kCurrentIndexKey, -1);
    ClearNext();
    const QuestTask& slot = slots_[static_cast<std::size_t>(index)];
    if (slot.stater == QuestSlotStater::Adventurer)
        Publish(QuestWithTimerCompleted(std::to_string(index)));
    else if (slot.stater == QuestSlotStater::Raiders)
        Publish(QuestWithTimerCompleted(GetQuestKey(slot)));
    AnnounceCount();
    if (slot.type == QuestSlotType::Dynamic || slot.type == QuestSlotType::DynamicLocation) {
        ApplyDynamicRule(index);
        SaveAllSlots();
    }
}

void Quest::AnnounceCount() {
    // The count is announced only while a game manager exists.
    if (GameManager::Instance()) QuestCountChanged.Invoke();
}

// Adds the quests agreed in MiaQuests to the running slots, which HasActiveQuest and
// CountUnshownActiveQuests do not do.
int Quest::CountActiveQuests() const {
    int count = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!inert_[i] && slots_[i].IsRunning()) ++count;
    if (const MiaQuests* mia = MiaQuests::Instance()) count += mia->CountAgreed();
    return count;
}

// A raider slot at Success still counts as active here, unlike in CountActiveQuests, so this can
// be true while that count is 0.
bool Quest::HasActiveQuest() const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!inert_[i] && (slots_[i].IsRunning() ||
                           (slots_[i].status == QuestSlotStatus::Success && slots_[i].stater == QuestSlotStater::Raiders)))
            return true;
    return false;
}

int Quest::CountUnshownActiveQuests() const {
    int count = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!inert_[i] && slots_[i].IsRunning() && !slots_[i].IsShowed) ++count;
    return count;
}

void Quest::MarkSlotShown(int index) {
    // The event is raised only on the change from unshown to shown, so repeated looks at a slot
    // cost no write and wake no listener.
    if (IsInert(index) || slots_[static_cast<std::size_t>(index)].IsShowed) return;
    slots_[static_cast<std::size_t>(index)].IsShowed = true;
    PrefsStore::SetInt(Key("QuestShowed_", index), 1);
    QuestShowed.Invoke();
}

// --- the adventurer

std::optional<int> Quest::PickAdventurerQuest() {
    // CollectFinishedQuest stores the current index here, which may be -1 when a delivery is made
    // with no quest picked. Such a value is replaced by 1 and stored.
    int previous = PrefsStore::GetInt(kPreviousIndexKey, 0);
    if (previous < 0) {
        previous = 1;
        PrefsStore::SetInt(kPreviousIndexKey, 1);
    }
    auto collect = [this] {
        std::vector<int> candidates;
        for (int i = 0; i < kAdventurerSlots && i < static_cast<int>(slots_.size()); ++i)
            if (!IsInert(i) && slots_[static_cast<std::size_t>(i)].status == QuestSlotStatus::In) candidates.push_back(i);
        return candidates;
    };
    std::vector<int> candidates = collect();
    // With no open slot left the whole list is rebuilt and searched once more; CreateSlots opens
    // the first slot, unless that one is inert.
    if (candidates.empty()) {
        CreateSlots();
        candidates = collect();
    }
    if (candidates.empty()) return std::nullopt;
    // The filter applies only from five candidates up. If two of five want the last quest's item,
    // the draw is among the other three; with four candidates a repeat is possible.
    if (candidates.size() >= 5) {
        // Another item than the last quest's, when any candidate has one; else any.
        const QuestTask* last = Slot(previous);
        std::vector<int> differing;
        for (int i : candidates)
            if (!last || !last->item || !slots_[static_cast<std::size_t>(i)].item ||
                slots_[static_cast<std::size_t>(i)].item->item != last->item->item)
                differing.push_back(i);
        if (!differing.empty()) candidates = std::move(differing);
    }
    // The list cannot be empty here, so the draw has at least one index. The pick is stored at
    // once, so a restart offers the same quest.
    const int picked = candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
    currentIndex_ = picked;
    PrefsStore::SetInt(kCurrentIndexKey, picked);
    return picked;
}

void Quest::ShowQuestPopup() {
    // A quest already picked is shown again rather than drawn anew; the draw happens only while
    // the current index is -1. If nothing can be picked, the window flag is left alone too.
    if (currentIndex_ == -1 && !PickAdventurerQuest()) return;
    if (IQuestSlotPopup* popup = IQuestSlotPopup::Current()) popup->ShowIndex(currentIndex_);
    PrefsX::SetBool(kWindowKey, false);
}

void Quest::AcceptAdventurerQuest() {
    // Also covers a current index of -1, so agreeing with no quest picked does nothing.
    if (IsInert(currentIndex_)) return;
    StartQuest(currentIndex_);
    // Published after StartQuest, so listeners already find the slot at Agree.
    Publish(QuestStatusEvent(currentIndex_, QuestType::Adventurer, QuestEventStatus::Started));
}

// Hands the popup its own action for agreeing, so this path neither picks a quest nor touches the
// current index.
void Quest::ShowFirstQuestPopup(std::function<void()> agree) {
    if (slots_.empty()) return;
    if (IQuestSlotPopup* popup = IQuestSlotPopup::Current()) popup->ShowSlot(slots_.front(), std::move(agree));
}

// Points into the list itself, so it must not be kept across a rebuild by CreateSlots or
// LoadSlots. Changes made through it are stored only by SaveFirstSlot.
QuestTask* Quest::GetFirstSlot() { return slots_.empty() ? nullptr : &slots_.front(); }

void Quest::SetFirstSlot(QuestTask slot) {
    if (slots_.empty()) return;
    slots_.front() = std::move(slot);
    if (!inert_.empty()) {
        const auto& item = slots_.front().item;
        ItemController* items = ItemController::Controller();
        const BlueprintCatalog* blueprints = BlueprintCatalog::Instance();
        // The same rule as in MarkInert, applied to the first slot alone. It comes before the
        // save, because SaveSlot skips a slot still flagged inert.
        inert_.front() = item && !(items && items->TryGetItemConfig(static_cast<std::uint32_t>(item->item)) &&
                                   blueprints && blueprints->GetBlueprint(item->blueprint));
    }
    SaveFirstSlot();
}

void Quest::SaveFirstSlot() {
    if (!slots_.empty()) SaveSlot(0);
}

// Finds the first slot in list order whose item is in hand, so the adventurer's come before the
// raiders'. It returns the blueprint and remembers the index for CollectFinishedQuest. A result of
// -1 means no such slot, or one without an item.
std::int32_t Quest::FindFinishedQuest() {
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i) {
        const QuestTask& slot = slots_[static_cast<std::size_t>(i)];
        if (IsInert(i) || slot.status != QuestSlotStatus::TakeItem) continue;
        finishedIndex_ = i;
        return slot.item ? slot.item->blueprint : -1;
    }
    return -1;
}

// Completes the slot that FindFinishedQuest remembered, so that call must come first. The index is
// copied because the field is cleared on the way, and a second call then finds -1 and does
// nothing.
void Quest::CollectFinishedQuest() {
    const int index = finishedIndex_;
    if (IsInert(index)) return;
    QuestTask& slot = slots_[static_cast<std::size_t>(index)];
    slot.status = QuestSlotStatus::Success;
    if (slot.stater == QuestSlotStater::Adventurer)
        Publish(QuestStatusEvent(index, QuestType::Adventurer, QuestEventStatus::Completed));
    SaveStatus(index);
    // A missing key reads as not shown, so the slot counts as new when it runs again.
    PrefsStore::DeleteKey(Key("QuestShowed_", index));
    slot.IsShowed = false;
    // Stored before the current index is cleared, because PickAdventurerQuest uses it to avoid the
    // same item next time.
    PrefsStore::SetInt(kPreviousIndexKey, currentIndex_);
    currentIndex_ = -1;
    PrefsStore::SetInt(kCurrentIndexKey, -1);
    finishedIndex_ = -1;
    const int limit = PrefsStore::GetInt(kLimitKey, 0);
    // A stored limit of 0, 1 or 2 clears the date for the next quest; at 3 the sum is 4 and the
    // date stays. The counter goes up in both cases.
    if (limit + 1 <= 3) ClearNext();
    PrefsStore::SetInt(kLimitKey, limit + 1);
    bool allDone = true;
    // Inert slots are passed over, since they cannot be finished and would keep the list from ever
    // being complete.
    for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
        if (!IsInert(i) && slots_[static_cast<std::size_t>(i)].status != QuestSlotStatus::Success) allDone = false;
    if (allDone) {
        PrefsX::SetBool(kActiveKey, false);
        // This replaces the list, so the slot reference taken above must not be used from here on;
        // the branch below indexes the list again.
        CreateSlots();
    } else if (slots_[static_cast<std::size_t>(index)].type == QuestSlotType::Dynamic ||
               slots_[static_cast<std::size_t>(index)].type == QuestSlotType::DynamicLocation) {
        ApplyDynamicRule(index);
        SaveAllSlots();
    }
    // Raised after the list is settled, so listeners that count the slots see the new state.
    QuestCountChanged.Invoke();
    CountAdventurerQuestForRaiders();
}

// Takes back a current quest whose item is in hand but was not delivered: the slot returns to In
// and can be picked again. Nothing is marked as completed, and a slot in another status is left
// alone.
void Quest::ResetActiveQuestIfDone() {
    if (!PrefsX::GetBool(kActiveKey, false) || IsInert(currentIndex_)) return;
    if (slots_[static_cast<std::size_t>(currentIndex_)].status != QuestSlotStatus::TakeItem) return;
    SetStatus(currentIndex_, QuestSlotStatus::In);
    ClearNext();
    currentIndex_ = -1;
    PrefsStore::SetInt(kCurrentIndexKey, -1);
    QuestCountChanged.Invoke();
}

void Quest::ShowDialog(const std::string& key) {
    // Without a dialog being served the line is simply not shown.
    if (IQuestDialog* dialog = IQuestDialog::Current()) dialog->ShowKey(key);
}

} // namespace game
