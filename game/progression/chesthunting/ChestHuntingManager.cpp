/*
 * Runs one timed event: missions earn points, points unlock chests and a prize, and rewards are
 * paid through the bus. Init loads the saved state, and Start, held back until the home tutorial
 * is done, fits it to the document through Refresh and registers for ticks. Tick waits for
 * nextCheck_, then replaces expired missions or refreshes the whole event. Chests, prize and
 * missions point at rows inside data_, so the document must outlive them.
 */
#include "game/progression/chesthunting/ChestHuntingManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/state/StateProvider.h"
#include "game/core/state/TutorialManager.h"
#include "game/progression/chesthunting/ChestHuntingEvents.h"
#include "game/progression/quests/TaskFactory.h"
#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Log.h"
#include "services/time/TimeService.h"

HF_JSON_INSTANTIATE(game::ChestHuntingSave);

namespace game {

namespace {
constexpr const char* kTag = "[ChestHunting] ";
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
// Means no mission slot to wait for; SetNextCheck turns it into the event's end, so the end itself
// is still checked.
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

// Compares addresses, not mission ids, because two slots may draw the same row and a replaced
// entry can share its id with the new one.
template <class E>
bool Holds(const std::vector<std::unique_ptr<E>>& list, const E* entry) {
    return std::any_of(list.begin(), list.end(), [entry](const auto& held) { return held.get() == entry; });
}
}  // namespace

// random_ is seeded from context_, so context_ has to be declared before it in the class. A given
// seed makes the draws repeatable.
ChestHuntingManager::ChestHuntingManager(ChestHuntingData chestHuntingData, TaskFactory* factory,
                                         ChestHuntingContext context)
    : data_(std::move(chestHuntingData)),
      factory_(factory),
      context_(std::move(context)),
      random_(context_.seed ? *context_.seed : std::random_device{}()) {
    // Whatever the context leaves out gets a default here, so later code calls these functions
    // unchecked. ownStates_ stays null when a provider was passed in, and Load tests it for that.
    if (!context_.states) {
        ownStates_ = std::make_unique<StateProvider>();
        context_.states = ownStates_.get();
    }
    if (!context_.clock) context_.clock = [] { return GameClock::NowStatic(); };
    if (!context_.hasTime) context_.hasTime = [] { return services::TimeService::HasTime(); };
    if (!context_.playerLevel)
        context_.playerLevel = [] {
            GameManager* manager = GameManager::Instance();
            return manager ? manager->Experience().Level() : 0;
        };
    bus_ = context_.bus;
    tutorial_ = context_.tutorial;
}

// The tutorial and the tick list refer to this object by address, so both registrations are taken
// back; the flags tell which were made.
ChestHuntingManager::~ChestHuntingManager() {
    if (listensToTutorial_)
        if (TutorialManager* tutorial = tutorial_.Get())
            tutorial->RemoveHomeTutorialCompleteListener(
                platform::Delegate<void()>(this, &ChestHuntingManager::OnHomeTutorialCompleted));
    if (ticking_)
        if (framework::EventManager* bus = bus_.Get()) bus->Publish(UnregisterTickableEvent(this));
    // The missions go before the document their rows live in.
    missions_.clear();
    replaced_.clear();
    disposed_.clear();
}

std::int64_t ChestHuntingManager::Now() const { return context_.clock(); }
bool ChestHuntingManager::HasTime() const { return context_.hasTime(); }

// Both ends belong to the window: with start 1000 and end 5000, times 1000 and 5000 are active and
// 5001 is not.
bool ChestHuntingManager::IsHuntingMustBeActive() const {
    const std::int64_t now = Now();
    return data_.active && data_.start_time <= now && now <= data_.end_time;
}

// ---- Start-up ----

void ChestHuntingManager::Init() {
    // Loading comes before the tutorial check: a save made while the start is held back, such as
    // CompleteMapTutorial's, would otherwise overwrite the stored event with an empty one.
    Load();
    TutorialManager* tutorial = tutorial_.Get();
    if (!tutorial || tutorial->IsHomeTutorialCompleted()) {
        Start();
        return;
    }
    tutorial->AddHomeTutorialCompleteListener(
        platform::Delegate<void()>(this, &ChestHuntingManager::OnHomeTutorialCompleted));
    listensToTutorial_ = true;
}

void ChestHuntingManager::OnHomeTutorialCompleted() { Start(); }

void ChestHuntingManager::Start() {
    // Init and the tutorial callback both lead here; a second call does nothing.
    if (started_) return;
    started_ = true;
    if (listensToTutorial_) {
        if (TutorialManager* tutorial = tutorial_.Get())
            tutorial->RemoveHomeTutorialCompleteListener(
                platform::Delegate<void()>(this, &ChestHuntingManager::OnHomeTutorialCompleted));
        listensToTutorial_ = false;
    }
    // Without a trusted time the first tick that has one brings the state in
    // line (the next check is still 0).
    if (HasTime()) {
        Refresh();
        Save(false);
        if (isHuntingActive_) LogMissions();
    } else {
        refreshWhenTimed_ = true;
        platform::Log::Info(std::string(kTag) + "Waits for the trusted time before it opens or ends the event");
    }
    // ticking_ is set only when there is a bus, since the destructor uses it to decide whether to
    // unregister.
    if (!ticking_)
        if (framework::EventManager* bus = bus_.Get()) {
            ticking_ = true;
            bus->Publish(RegisterTickableEvent(this));
        }
}

void ChestHuntingManager::Load() {
    ChestHuntingSave saved;
    std::string text;
    bool loaded = false;
    // The text is read into a local first. If it is absent or fails halfway, the return below
    // leaves the members at their starting values.
    if (context_.states->TryGetStateText(ChestHuntingSave::kKey, text)) {
        try {
            platform::Json::ReadInto(text, saved);
            loaded = true;
        } catch (const std::exception& error) {
            std::string kept;
            if (ownStates_) kept = PrefsStore::KeepUnreadable(ChestHuntingSave::kKey, text);
            platform::Log::Error(std::string(kTag) + "The saved chest hunting does not read (" + error.what() +
                                 "): it starts afresh" + (kept.empty() ? "" : ", the text kept under " + kept));
        }
    }
    if (!loaded) return;
    eventName_ = saved.EventName;
    isHuntingActive_ = saved.IsHuntingActive;
    points_ = saved.Points;
    mapTutorialCompleted_ = saved.MapTutorialCompleted;
    windowTutorialCompleted_ = saved.WindowTutorialCompleted;

    if (saved.Prize) {
        if (data_.event_prize)
            prize_ = std::make_unique<PrizeEntry>(&*data_.event_prize, *saved.Prize);
        else
            platform::Log::Error(std::string(kTag) + "The saved prize has no \"event_prize\" in the document: dropped");
    }

    // Chests: saved ones still configured keep their status, in saved order;
    // the rest of the configured ones join at the end.
    std::vector<const ChestConfig*> left;
    // A matched row is set to null in this list so that it is used once. With chests 3, 5, 7
    // configured and 3, 7, 3 saved, the result is 3, 7, an empty entry, then 5.
    for (const ChestConfig& chest : data_.chests) left.push_back(&chest);
    for (const std::optional<ChestSave>& slot : saved.Chests) {
        std::unique_ptr<ChestEntry> entry;
        if (slot) {
            auto found = std::find_if(left.begin(), left.end(),
                                      [&](const ChestConfig* config) { return config && config->Id() == ChestId(slot->Id); });
            if (found != left.end()) {
                entry = std::make_unique<ChestEntry>(ChestId(slot->Id), *found, *slot);
                *found = nullptr;
            }
        }
        chests_.push_back(std::move(entry));
    }
    for (const ChestConfig* config : left)
        if (config) chests_.push_back(std::make_unique<ChestEntry>(config->Id(), config));

    // Missions: each saved slot rebuilt from its row, or empty without one.
    for (const std::optional<MissionSave>& slot : saved.Missions) {
        // A missing row leaves a null at the same index, because slot i belongs to
        // mission_difficulties[i]; SyncMissions later fills it with a new draw.
        const MissionConfig* config = slot ? data_.FindMission(MissionId(slot->Id)) : nullptr;
        missions_.push_back(config ? std::make_unique<MissionEntry>(config, *slot, factory_) : nullptr);
    }
}

// ---- Bringing the state in line ----

void ChestHuntingManager::Refresh() {
    if (!HasTime()) return;
    // A first run or the state of another event is wiped without paying, since its ids would be
    // looked up in this document's rewards.
    if (!eventName_ || *eventName_ != data_.event_name) EndHunting(false);
    // Outside the window the Ready chests and prize are paid on the way out. Repeating this pays
    // nothing more, as the lists are then empty.
    if (!IsHuntingMustBeActive()) {
        EndHunting(true);
        return;
    }
    eventName_ = data_.event_name;
    if (!prize_ && data_.event_prize) prize_ = std::make_unique<PrizeEntry>(&*data_.event_prize);
    // Chests go first: SyncMissions may add points, and OnPointsChanged needs the chests present
    // and sorted by then.
    SyncChests();
    SyncMissions();
    // Announced only on the switch to active, so a restart during a running event, which loads the
    // flag as true, stays silent. By now listeners can read chests and missions.
    if (!isHuntingActive_) {
        isHuntingActive_ = true;
        HuntingStarted.Invoke();
        if (framework::EventManager* bus = bus_.Get()) bus->Publish(ChestHuntingStartedEvent(data_.event_name));
    }
}

void ChestHuntingManager::EndHunting(bool sendReward) {
    // The name is kept for the log and the end event. Moving from an optional does not empty it,
    // so the reset is needed.
    const std::optional<std::string> name = std::move(eventName_);
    eventName_.reset();
    // Statuses never fall back when points drop, so the payouts below still find what was Ready.
    if (points_ != 0) SetPoints(0);
    bool sent = false;
    if (prize_) {
        if (sendReward && prize_->Status() == PrizeStatus::Ready) {
            // Marked before it is granted, so a grant handler that claims again finds nothing
            // Ready and the prize is paid once.
            prize_->MarkSent();
            GrantReward(prize_->Reward());
            sent = true;
        }
        prize_->Dispose();
        prize_.reset();
    }
    for (auto& mission : missions_)
        if (mission) mission->Dispose();
    missions_.clear();
    // disposed_ is left to the next tick, because its entries may still be inside their completion
    // call.
    replaced_.clear();
    for (auto& chest : chests_) {
        if (!chest) continue;
        if (sendReward && chest->Status() == ChestStatus::Ready) {
            chest->MarkSent();
            GrantReward(chest->Reward());
            sent = true;
        }
        chest->Dispose();
    }
    chests_.clear();
    // Pulls the check forward so that an old slot end does not delay the next look. When an event
    // opens right after, RefreshMissions sets it again.
    SetNextCheck(Now());
    if (sent) platform::Log::Info(std::string(kTag) + "The event \"" + name.value_or("") +
                                  "\" ended: its unclaimed rewards were sent");
    if (isHuntingActive_) {
        isHuntingActive_ = false;
        HuntingEnded.Invoke();
        if (name)
            if (framework::EventManager* bus = bus_.Get()) bus->Publish(ChestHuntingEndedEvent(*name));
    }
    // What was sent is saved with the state that says so.
    if (sent) Save(true);
}

void ChestHuntingManager::SyncChests() {
    // Empty after EndHunting or without a saved state; loaded chests were already matched with the
    // configured ones.
    if (chests_.empty())
        for (const ChestConfig& config : data_.chests)
            chests_.push_back(std::make_unique<ChestEntry>(config.Id(), &config));
    // OnPointsChanged stops at the first chest above the total, which works only in ascending
    // order. Empty entries count as 0, and equal thresholds keep their order.
    std::stable_sort(chests_.begin(), chests_.end(), [](const auto& a, const auto& b) {
        return (a ? a->Points() : 0) < (b ? b->Points() : 0);
    });
    // A chest already reached keeps the total at least at its threshold.
    std::int32_t reached = 0;
    for (const auto& chest : chests_)
        if (chest && chest->Status() != ChestStatus::NotReady && chest->Points() > 0)
            reached = reached == 0 ? chest->Points() : std::min(reached, chest->Points());
    if (reached > points_) SetPoints(reached);
}

void ChestHuntingManager::SyncMissions() {
    for (auto& mission : missions_) {
        if (!mission) continue;
        if (mission->Status() == MissionStatus::NotReady) {
            // These may already be listened to, as this runs on each Refresh; Listen checks for
            // that.
            Listen(*mission);
        } else if (mission->Status() == MissionStatus::Ready) {
            // Completed while no one counted (before a restart, or before the start).
            mission->MarkRewardTaken();
            // The mark set just before keeps a later Refresh from counting the same mission again.
            AddPoints(mission->Points());
        }
    }
    // Slots and difficulties are matched by index, so a different slot count means drawing all
    // missions anew. Points added above stay.
    if (missions_.size() != data_.MissionCount()) {
        for (auto& mission : missions_)
            if (mission) mission->Dispose();
        missions_.clear();
        missions_.resize(data_.MissionCount());
    }
    const std::int64_t now = Now();
    for (std::size_t i = 0; i < missions_.size(); ++i)
        if (!missions_[i]) {
            // Stays null when nothing can be drawn; the loops over missions_ skip such slots.
            missions_[i] = CreateMission(data_.mission_difficulties[i], now, nullptr);
            if (missions_[i]) Listen(*missions_[i]);
        }
    // Replaces loaded missions whose slot ended while the game was closed, and sets the next
    // check.
    RefreshMissions(now);
}

void ChestHuntingManager::RefreshMissions(std::int64_t now) {
    if (!HasTime()) return;
    if (missions_.empty()) {
        SetNextCheck(kNever);
        return;
    }
    std::int64_t soonest = kNever;
    bool replacedAny = false;
    for (auto& slot : missions_) {
        if (!slot) continue;
        const MissionDifficulty difficulty = slot->Difficulty();
        if (!data_.FindMissionCommon(difficulty)) continue;
        const std::int64_t end = SlotEnd(difficulty, slot->ActivateTime());
        // The old end counts even when the mission is replaced below. It is not later than now, so
        // the next tick comes back here and picks up the replacement's end.
        soonest = std::min(soonest, end);
        // The end is exclusive: a slot ending at 1900 is replaced at 1900, not at 1901.
        if (now < end) continue;
        if (framework::EventManager* bus = bus_.Get())
            bus->Publish(ChestHuntingMissionExpiredEvent(slot->Id().Value, static_cast<std::int32_t>(difficulty),
                                                         slot->IsComplete()));
        std::unique_ptr<MissionEntry> replacement = CreateMission(difficulty, Now(), slot.get());
        if (replacement) Listen(*replacement);
        // If nothing could be drawn, the slot stays empty until the next Refresh.
        std::unique_ptr<MissionEntry> old = std::exchange(slot, std::move(replacement));
        // A finished mission can never call back: it goes now. One still
        // counting is kept until its task completes or the event ends.
        if (old->IsComplete())
            old->Dispose();
        else
            replaced_.push_back(std::move(old));
        replacedAny = true;
    }
    SetNextCheck(soonest);
    // One save and one notification cover all slots replaced in this pass.
    if (replacedAny) {
        MissionsChanged.Invoke();
        LogMissions();
        Save(false);
    }
}

// Rounds down to a boundary counted from the event's start. With start 1000, period 300 and time
// 1750, 750 / 300 gives 2, so the slot began at 1600.
std::int64_t ChestHuntingManager::SlotStart(MissionDifficulty difficulty, std::int64_t time) const {
    const MissionCommonConfig* common = data_.FindMissionCommon(difficulty);
    const std::int64_t period = common ? common->Time() : 0;
    const std::int64_t start = data_.start_time;
    if (period <= 0) return start;
    return start + (time - start) / period * period;
}

// Gives the first boundary after the activation. With start 1000, period 300 and activation 1600,
// (600 / 300 + 1) * 300 is 900, so the slot ends at 1900.
std::int64_t ChestHuntingManager::SlotEnd(MissionDifficulty difficulty, std::int64_t activateTime) const {
    const MissionCommonConfig* common = data_.FindMissionCommon(difficulty);
    const std::int64_t period = common ? common->Time() : 0;
    const std::int64_t start = data_.start_time;
    // A difficulty without a slot length keeps its mission for the whole
    // event (a slot ending at the start would replace it on every tick).
    if (period <= 0) return data_.end_time;
    return start + ((activateTime - start) / period + 1) * period;
}

// Clamps the check into the event's window. With a window from 1000 to 5000, 400 becomes 1000 and
// kNever becomes 5000, so a slot reaching past the event cannot hide its end.
void ChestHuntingManager::SetNextCheck(std::int64_t time) {
    nextCheck_ = time < data_.start_time ? data_.start_time : std::min(data_.end_time, time);
}

// ---- Missions ----

const MissionConfig* ChestHuntingManager::DrawMission(MissionDifficulty difficulty) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const MissionConfig* choice = nullptr;
    int seen = 0;
    for (const MissionConfig& mission : data_.missions) {
        // The first row is the fallback when no mission has the difficulty, so the result can be
        // of another one. Null comes only from an empty table.
        if (!choice) choice = &mission;
        if (mission.difficulty != difficulty) continue;
        ++seen;
        // Gives each match an equal chance in one pass: the first is always taken, the second
        // replaces it with chance 1/2, the third with 1/3. Of three, the first survives with 1/2 *
        // 2/3 = 1/3.
        if (unit(random_) < 1.0 / seen) choice = &mission;
    }
    return choice;
}

std::unique_ptr<MissionEntry> ChestHuntingManager::CreateMission(MissionDifficulty difficulty, std::int64_t now,
                                                                 const MissionEntry* previous) {
    const MissionConfig* config = DrawMission(difficulty);
    // Tests the drawn mission's own difficulty, since the fallback may not have the one asked for.
    if (!config || !data_.FindMissionCommon(config->difficulty)) return nullptr;
    // At most three redraws to avoid repeating the previous mission. When it is the only match, it
    // is simply given again.
    for (int draw = 1; previous && draw < 4 && config->Id() == previous->Id(); ++draw) config = DrawMission(difficulty);
    if (!data_.FindMissionCommon(config->difficulty)) return nullptr;
    // Activation is the slot's start, not now: a mission drawn at 1750 in a slot from 1600 to 1900
    // has 150 left, not 300.
    return std::make_unique<MissionEntry>(config, SlotStart(config->difficulty, now), factory_);
}

void ChestHuntingManager::Listen(MissionEntry& mission) {
    const platform::Delegate<void(MissionEntry&)> completed(this, &ChestHuntingManager::OnMissionCompleted);
    const platform::Delegate<void(MissionEntry&)> progress(this, &ChestHuntingManager::OnMissionProgress);
    // Without this test a second Listen on the same mission would run each callback twice per
    // change.
    if (!mission.MissionCompleted.Contains(completed)) mission.MissionCompleted.Add(completed);
    if (!mission.ProgressChanged.Contains(progress)) mission.ProgressChanged.Add(progress);
}

void ChestHuntingManager::OnMissionCompleted(MissionEntry& mission) {
    if (!Holds(missions_, &mission)) {
        // Replaced before its task completed: no points. Its task is still
        // inside this call, so the entry is freed at the next tick.
        auto it = std::find_if(replaced_.begin(), replaced_.end(),
                               [&](const auto& held) { return held.get() == &mission; });
        if (it != replaced_.end()) {
            disposed_.push_back(std::move(*it));
            replaced_.erase(it);
        }
        return;
    }
    // Points are taken once, and the save follows them, so the stored record holds the mark and
    // the new total together.
    if (mission.CanTakeReward()) {
        mission.MarkRewardTaken();
        AddPoints(mission.Points());
    }
    Save(true);
    if (framework::EventManager* bus = bus_.Get())
        bus->Publish(ChestHuntingMissionCompletedEvent(mission.Id().Value,
                                                       static_cast<std::int32_t>(mission.Difficulty()),
                                                       context_.playerLevel(), GetMissionTimeLeft(&mission)));
    // Comes last, when points, statuses and the saved state are up to date.
    MissionCompleted.Invoke();
}

void ChestHuntingManager::OnMissionProgress(MissionEntry& mission) {
    const TaskBase* task = mission.GameTask();
    // Completion is saved by OnMissionCompleted, so it is skipped here; of the rest, two task
    // types write their progress at once.
    if (!task || task->IsCompleted()) return;
    const TaskType type = task->Data().Type();
    if (type == TaskType::CraftItemInDevice || type == TaskType::KillEnemy) Save(false);
}

void ChestHuntingManager::DropDisposed() {
    if (disposed_.empty()) return;
    // The list is moved to a local before its entries are destroyed, so disposed_ is already empty
    // and usable while their destructors run.
    std::vector<std::unique_ptr<MissionEntry>> done = std::move(disposed_);
    disposed_.clear();
    done.clear();
}

// ---- Points and rewards ----

void ChestHuntingManager::SetPoints(std::int32_t points) {
    if (points == points_) return;
    points_ = points;
    // These listeners see the new total but the old statuses, as prize and chests are updated on
    // the next line.
    PointsChanged.Invoke(points);
    OnPointsChanged(points);
}

void ChestHuntingManager::AddPoints(std::int32_t points) {
    // Zero and negative amounts are ignored; the total is reset by EndHunting.
    if (points >= 1) SetPoints(points_ + points);
}

void ChestHuntingManager::OnPointsChanged(std::int32_t points) {
    if (prize_) prize_->OnPoints(points);
    for (const auto& chest : chests_) {
        if (!chest) continue;
        // Later chests need at least as much. At 35 points with thresholds 10, 30 and 60, the
        // first two are reached and 60 ends the loop.
        if (chest->Points() > points) break;
        chest->OnPoints(points);
    }
}

void ChestHuntingManager::GrantReward(RewardId rewardId) {
    const HuntRewardConfig* reward = data_.FindReward(rewardId);
    if (!reward) {
        platform::Log::Error(std::string(kTag) + "No reward " + std::to_string(rewardId.Value) +
                             " in the document: nothing is paid");
        return;
    }
    framework::EventManager* bus = bus_.Get();
    if (!bus) return;
    // Each event points at the item inside data_ rather than carrying a copy.
    for (const ItemAmountRecord& item : reward->items) bus->Publish(RewardGrantEvent(&item, kGrantSource));
}

void ChestHuntingManager::ClaimPrize() {
    if (!HasTime() || !prize_ || prize_->Status() != PrizeStatus::Ready) return;
    // Marked first for the same reason as in EndHunting: a claim made from a grant handler finds
    // nothing Ready.
    prize_->MarkSent();
    GrantReward(prize_->Reward());
    Save(true);
    RequestSavePoint();
}

void ChestHuntingManager::ClaimChests() {
    if (!HasTime()) return;
    bool claimed = false;
    for (const auto& chest : chests_) {
        if (!chest || chest->Status() != ChestStatus::Ready) continue;
        chest->MarkSent();
        GrantReward(chest->Reward());
        if (framework::EventManager* bus = bus_.Get())
            bus->Publish(ChestHuntingChestClaimedEvent(chest->Id().Value, GetDaysSinceStart()));
        claimed = true;
    }
    // All Ready chests are paid in one call and saved once; with none Ready, nothing is written.
    if (!claimed) return;
    Save(true);
    RequestSavePoint();
}

void ChestHuntingManager::RequestSavePoint() {
    // The mail keeps the items it was sent in its own saved data: a save point
    // writes it beside the claimed state.
    if (framework::EventManager* bus = bus_.Get()) bus->Publish(SaveRequestedEvent());
}

void ChestHuntingManager::CompleteMapTutorial() {
    if (mapTutorialCompleted_ >= 1) return;
    mapTutorialCompleted_ = 1;
    Save(false);
}

void ChestHuntingManager::CompleteWindowTutorial() {
    if (windowTutorialCompleted_ >= 1) return;
    windowTutorialCompleted_ = 1;
    Save(false);
}

// ---- Reading ----

std::int32_t ChestHuntingManager::GetDaysSinceStart() const {
    // Division cuts off part days: 36 hours is 129,600,000 / 86,400,000, which gives 1, and the
    // first 24 hours give 0.
    return static_cast<std::int32_t>((Now() - data_.start_time) / kDayMs);
}

platform::TimeSpan ChestHuntingManager::GetTimeUntilEnd() const {
    // Negative once the end has passed.
    return platform::TimeSpan((data_.end_time - Now()) * platform::TimeSpan::TicksPerMillisecond);
}

std::int32_t ChestHuntingManager::GetPreviousChestPoints(ChestId chestId) const {
    // Relies on the order SyncChests made. With thresholds 10, 30 and 60, the chest at 60 gives 30
    // and the first gives 0.
    for (std::size_t i = 0; i < chests_.size(); ++i)
        if (chests_[i] && chests_[i]->Id() == chestId)
            return i > 0 && chests_[i - 1] ? chests_[i - 1]->Points() : 0;
    return 0;
}

platform::TimeSpan ChestHuntingManager::GetMissionTimeLeft(const IMission* mission) const {
    if (!mission || !data_.FindMissionCommon(mission->Difficulty())) return {};
    // Negative between the slot's end and the tick that replaces the mission.
    const std::int64_t end = SlotEnd(mission->Difficulty(), mission->ActivateTime());
    return platform::TimeSpan((end - Now()) * platform::TimeSpan::TicksPerMillisecond);
}

// ---- Tick and save ----

void ChestHuntingManager::Tick(std::int64_t now) {
    // Placed before the early returns so that finished entries are freed even while HasTime is
    // false.
    DropDisposed();
    if (!HasTime()) return;
    if (refreshWhenTimed_) {
        // The start had no trusted time: bring the state in line now.
        refreshWhenTimed_ = false;
        Refresh();
        Save(false);
        if (isHuntingActive_) LogMissions();
        return;
    }
    // Most ticks end here; work is done only once a slot end or the event's end is reached.
    if (now < nextCheck_) return;
    if (IsHuntingStateValid()) {
        RefreshMissions(now);
        return;
    }
    Refresh();
    Save(false);
    if (isHuntingActive_) LogMissions();
}

ChestHuntingSave ChestHuntingManager::ToSave() const {
    ChestHuntingSave save;
    save.EventName = eventName_;
    save.IsHuntingActive = isHuntingActive_;
    if (prize_) save.Prize = prize_->ToSave();
    // Empty slots are written as empty, not skipped, because Load restores by position. Missions
    // in replaced_ are not saved, as they no longer earn points.
    for (const auto& mission : missions_)
        save.Missions.push_back(mission ? std::optional<MissionSave>(mission->ToSave()) : std::nullopt);
    for (const auto& chest : chests_)
        save.Chests.push_back(chest ? std::optional<ChestSave>(chest->ToSave()) : std::nullopt);
    save.Points = points_;
    save.MapTutorialCompleted = mapTutorialCompleted_;
    save.WindowTutorialCompleted = windowTutorialCompleted_;
    return save;
}

// A failed write is logged and not passed on, so callers carry on; the next call writes the whole
// state again.
void ChestHuntingManager::Save(bool cloud) {
    try {
        context_.states->Save(ChestHuntingSave::kKey, ToSave(), cloud);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string(kTag) + "The chest hunting was not saved: " + error.what());
    }
}

void ChestHuntingManager::LogMissions() const {
    std::string line = std::string(kTag) + "The event \"" + data_.event_name + "\" runs, " +
                       std::to_string(points_) + " points; missions:";
    for (const auto& mission : missions_) {
        if (!mission) {
            line += " (none)";
            continue;
        }
        line += " " + std::to_string(mission->Id().Value) + " " + DifficultyName(mission->Difficulty()) + " \"" +
                mission->Description() + "\"";
    }
    platform::Log::Info(line);
}

}  // namespace game
