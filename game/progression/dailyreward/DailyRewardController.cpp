/*
 * Runs a streak of daily rewards: days open one at a time, may be upgraded while open, and are
 * claimed into the bag, the purse or the mail. EnsureLoaded builds the days from the balance rows
 * once time is known, then restores the saved cycle or starts a new one. After that UpdateState
 * opens days, driven by loading, Tick, AdvanceDay and the claim that ends a cycle. days_ holds
 * what callers see and save_.RewardDays what is stored; both are indexed by day.Index and must
 * change together. Changes reach the prefs only through Save.
 */
#include "game/progression/dailyreward/DailyRewardController.h"

#include <algorithm>
#include <exception>
#include <set>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/items/ItemController.h"
#include "game/items/grants/ItemGrantService.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/progression/dailyreward/DailyRewardEvents.h"
#include "platform/codec/JsonRecord.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "services/time/TimeService.h"

HF_JSON_INSTANTIATE(game::DailyRewardData);

namespace game {
namespace {
constexpr const char* kTag = "[DailyRewardController] ";
// Grant keeps these two item ids out of the bag.
constexpr std::int32_t kGold = 3;
constexpr std::int32_t kReanimators = 279;
// Counted from 1 like the table's Day, so the special day has Index 7.
constexpr std::int32_t kSpecialDay = 8;

// Gives nullopt when there is no catalogue or it does not know the name. The name travels with the
// reward because ClaimDay puts it in the claimed event.
std::optional<DailyRewardInfo> Resolve(const std::string& name, std::int32_t count) {
    ItemController* items = ItemController::Controller();
    const std::optional<std::uint32_t> id = items ? items->ItemIdByName(name) : std::nullopt;
    if (!id) return std::nullopt;
    return DailyRewardInfo{static_cast<std::int32_t>(*id), items->TryGetItemConfig(*id), count, name};
}
}  // namespace

std::int64_t DailyRewardController::Now() const { return clock_ ? clock_() : services::TimeService::NowMs(); }

// With an own clock, a negative reading means the time is not known yet.
bool DailyRewardController::HasTime() const { return clock_ ? clock_() >= 0 : services::TimeService::HasTime(); }

// A boundary still ahead is kept; one already reached is replaced by the current time, cut to
// whole seconds, plus kDayMs. At 5300 ms with a saved boundary of 4000 the result is 5000 +
// kDayMs, so missed days are not made up one by one.
std::int64_t DailyRewardController::NextBoundary() const {
    const std::int64_t now = Now() / 1000 * 1000;
    return now < save_.NextDayUpdated ? save_.NextDayUpdated : now + kDayMs;
}

// Without a core or its bus the event is dropped silently.
void DailyRewardController::Publish(const framework::IEvent& e) {
    if (GameCore* core = GameCore::Instance(); core && core->Bus()) core->Bus()->Publish(e);
}

// One day per distinct Day, in order of first appearance, each with the rows
// of that Day that name known items. Days stop at the first gap: a day's index
// is its place in the list.
void DailyRewardController::BuildDays() {
    if (!ownRows_) rows_ = GetModel() ? GetModel()->DailyRewardConfigsCollection() : std::vector<DailyRewardConfigs>{};
    days_.clear();
    // Without an item catalogue (a boot without the game's items) no option can
    // be told good from bad: nothing is offered, and no row is blamed for it.
    if (!ItemController::Controller()) {
        platform::Log::Warning(std::string(kTag) + "no item catalogue: the daily reward offers nothing");
        return;
    }
    std::vector<std::int32_t> order;
    for (const DailyRewardConfigs& row : rows_)
        if (std::find(order.begin(), order.end(), row.Day) == order.end()) order.push_back(row.Day);
    // With days 1, 2 and 4 in the rows, k = 2 expects day 3 but finds 4, so the cycle keeps two
    // days. Rows that begin with day 2 leave no days at all.
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::int32_t dayNumber = order[k];
        if (dayNumber != static_cast<std::int32_t>(k) + 1) {
            platform::Log::Error(std::string(kTag) + "DailyRewardConfigs: day " + std::to_string(dayNumber) +
                                     " stands where day " + std::to_string(k + 1) + " belongs; the cycle ends at day " +
                                     std::to_string(k));
            break;
        }
        DailyRewardDayState day;
        day.Index = dayNumber - 1;
        day.IsSpecial = dayNumber == kSpecialDay;
        for (const DailyRewardConfigs& row : rows_) {
            if (row.Day != dayNumber) continue;
            const auto reward = Resolve(row.ItemId, row.Count);
            const auto upgrade = Resolve(row.ItemImprovedId, row.CountImproved);
            // An option needs both its items, since any open day can be upgraded. The message
            // blames the improved item only when the basic one was found.
            if (!reward || !upgrade) {
                platform::Log::Error(std::string(kTag) + "DailyRewardConfigs: option " + std::to_string(row.ID) +
                                     " of day " + std::to_string(dayNumber) + " names no item (\"" +
                                     (reward ? row.ItemImprovedId : row.ItemId) + "\"); it is left out");
                continue;
            }
            day.Options.push_back({row.ID, *reward, *upgrade});
        }
        // A day without options must not enter days_: Draw relies on at least one, and skipping
        // the day would break the match between index and place.
        if (day.Options.empty()) {
            platform::Log::Error(std::string(kTag) + "DailyRewardConfigs: day " + std::to_string(dayNumber) +
                                 " has no usable option; the cycle ends at day " + std::to_string(k));
            break;
        }
        days_.push_back(std::move(day));
    }
    if (days_.empty())
        platform::Log::Error(std::string(kTag) + "DailyRewardConfigs has no reward day: the daily reward does nothing");
}

// The distribution includes both bounds, hence size() - 1. The returned reference points into the
// day's own Options.
const RewardOption& DailyRewardController::Draw(const DailyRewardDayState& day) {
    std::uniform_int_distribution<std::size_t> pick(0, day.Options.size() - 1);
    return day.Options[pick(random_)];
}

// Starts a cycle with every day closed and a newly drawn option, and updates days_ through Show on
// the way. The caller must store the result in save_.RewardDays. Until then save_ still holds the
// old records, which does no harm because a record just drawn names an option of its day, so Show
// does not write to save_.
std::vector<DailyRewardDayRecord> DailyRewardController::BuildRewardDays() {
    std::vector<DailyRewardDayRecord> records;
    for (DailyRewardDayState& day : days_) {
        const RewardOption& option = Draw(day);
        records.push_back({static_cast<std::int32_t>(RewardStatus::Disabled), day.Index, option.ID, false});
        Show(day, records.back());
    }
    return records;
}

// The day's look from its record; a record naming no option of the day gets a new draw.
void DailyRewardController::Show(DailyRewardDayState& day, const DailyRewardDayRecord& record) {
    const RewardOption* option = nullptr;
    for (const RewardOption& o : day.Options)
        if (o.ID == record.RewardID) option = &o;
    if (!option) {
        option = &Draw(day);
        // The new draw is written back so that the next load shows the same option. This needs
        // save_ to hold this day's record already.
        save_.RewardDays[static_cast<std::size_t>(day.Index)].RewardID = option->ID;
    }
    day.OptionId = option->ID;
    day.Status = static_cast<RewardStatus>(record.Status);
    day.Rewards = {option->Reward, option->UpgradeReward};
    day.UpgradedReward = option->UpgradeReward;
    // Taken from the record's flag, so an upgrade made before a restart is shown again.
    day.Reward = record.IsUpgraded ? option->UpgradeReward : option->Reward;
}

// The saved cycle, when it reads and matches the days: records of days the
// table no longer has are dropped and the cycle rebuilt.
bool DailyRewardController::Restore(std::int64_t now) {
    if (!PrefsStore::HasKey(kSaveKey)) return false;
    const std::string text = PrefsStore::GetString(kSaveKey);
    DailyRewardData loaded;
    try {
        platform::Json::ReadInto(text, loaded);
        std::set<std::int32_t> seen;
        for (const DailyRewardDayRecord& record : loaded.RewardDays) {
            // Show casts this number straight to RewardStatus, so values outside the range are
            // stopped here.
            if (record.Status < 0 || record.Status > 3)
                throw std::runtime_error("day " + std::to_string(record.Id + 1) + " has status " +
                                         std::to_string(record.Status));
            if (!seen.insert(record.Id).second)
                throw std::runtime_error("day " + std::to_string(record.Id + 1) + " is saved twice");
        }
    } catch (const std::exception& error) {
        // The unreadable text is put aside first, because the next Save writes the new cycle over
        // kSaveKey.
        const std::string side = PrefsStore::KeepUnreadable(kSaveKey, text);
        platform::Log::Warning(std::string(kTag) + "the saved daily reward does not read (" + error.what() +
                               "); it is kept under '" + side + "' and a new cycle begins");
        return false;
    }
    // Must come before Show, which may write a new draw into save_.
    save_ = std::move(loaded);
    // The records must match the days in number and order, with Ids 0, 1, 2 and so on, because
    // everything later uses the day's index to find its record.
    bool fits = save_.RewardDays.size() == days_.size();
    for (std::size_t i = 0; fits && i < save_.RewardDays.size(); ++i) fits = save_.RewardDays[i].Id == static_cast<std::int32_t>(i);
    if (fits) {
        for (DailyRewardDayState& day : days_) Show(day, save_.RewardDays[static_cast<std::size_t>(day.Index)]);
        // Both dates are CollectDayStart values, so a claim made in the same collect day gives 0
        // and opens nothing, while one made the day before gives 1. A longer absence still opens a
        // single day.
        UpdateState((CollectDayStart(now) - save_.LastCollectDate) / kDayMs);
        return true;
    }
    // Read before the records are replaced, since the rebuilt ones are all Disabled.
    bool wasOpen = false;
    for (const DailyRewardDayRecord& record : save_.RewardDays)
        wasOpen = wasOpen || record.Status == static_cast<std::int32_t>(RewardStatus::Active);
    platform::Log::Warning(std::string(kTag) + "the saved cycle has " + std::to_string(save_.RewardDays.size()) +
                           " days where the table has " + std::to_string(days_.size()) +
                           "; the days it lacks are dropped and the cycle is rebuilt");
    save_.RewardDays = BuildRewardDays();
    // A day open before the change stays open.
    UpdateState(wasOpen ? 1 : (CollectDayStart(now) - save_.LastCollectDate) / kDayMs);
    return true;
}

// Returns true only when there are days to work with. Without a known time it returns false and
// can be called again; once time is there, loading runs a single time, even if it finds no days.
bool DailyRewardController::EnsureLoaded() {
    if (loaded_) return !days_.empty();
    if (!HasTime()) return false;
    // Set before the work because UpdateState raises DayUpdated during loading, and a listener
    // that calls Days() would otherwise start the loading again.
    loaded_ = true;
    BuildDays();
    if (days_.empty()) return false;
    const std::int64_t now = Now();
    if (!Restore(now)) {
        // A new player gets the first day open at once.
        save_ = {};
        save_.LastCollectDate = CollectDayStart(now);
        save_.RewardDays = BuildRewardDays();
        UpdateState(1);
    }
    // Comes after Restore so that a saved boundary still ahead survives the restart.
    save_.NextDayUpdated = NextBoundary();
    return true;
}

// Looks only at the first day not yet received. If it is closed and days is at least 1, it opens;
// if it is already open, nothing changes, so an unclaimed day holds back the next. With days 1 and
// 2 received and day 3 closed, a call with 5 opens day 3 alone. When all are received the cycle is
// redrawn whatever days is, and one further pass may open its first day.
void DailyRewardController::UpdateState(std::int64_t days, int depth) {
    if (days_.empty()) return;
    DailyRewardDayState* first = nullptr;
    for (DailyRewardDayState& day : days_)
        if (day.Status != RewardStatus::Recieved) {
            first = &day;
            break;
        }
    if (!first) {
        if (depth > 0) return;  // a fresh cycle has days to open; never loop
        save_.RewardDays = BuildRewardDays();
        Publish(DailyRewardCycleRestartedEvent());
        UpdateState(days, depth + 1);
        return;
    }
    if (days >= 1 && first->Status == RewardStatus::Disabled) {
        first->Status = RewardStatus::Active;
        save_.RewardDays[static_cast<std::size_t>(first->Index)].Status = static_cast<std::int32_t>(RewardStatus::Active);
        platform::Log::Info(std::string(kTag) + "day " + std::to_string(first->Index + 1) + " opened");
        DayUpdated.Invoke(*first);
    }
}

// Loading may fail here for lack of time; the tick then tries again. The flag keeps a repeated
// call from registering twice.
void DailyRewardController::Initialize() {
    EnsureLoaded();
    if (!tickJoined_) {
        tickJoined_ = true;
        Publish(RegisterTickableEvent(this));
    }
}

const std::vector<DailyRewardDayState>& DailyRewardController::Days() {
    EnsureLoaded();
    return days_;
}

// Until a location change has been heard, the active scene's name stands in.
std::string DailyRewardController::SceneName() const {
    return sceneName_.empty() ? platform::SceneManager::GetActiveScene().name : sceneName_;
}

// The pointer leads into days_, so what it shows changes when the day is claimed or the cycle
// redrawn. Null when no day is open.
const DailyRewardDayState* DailyRewardController::TryGetClaimableDay() {
    for (const DailyRewardDayState& day : Days())
        if (day.Status == RewardStatus::Active) return &day;
    return nullptr;
}

const DailyRewardDayState* DailyRewardController::TryGetUpcomingDay() {
    for (const DailyRewardDayState& day : Days())
        if (day.Status == RewardStatus::Disabled) return &day;
    return nullptr;
}

platform::TimeSpan DailyRewardController::GetTimeUntilNextDay() {
    if (!EnsureLoaded()) return {};
    const std::int64_t left = save_.NextDayUpdated - Now();
    // Milliseconds times 10000 are ticks: 1500 ms left gives 15000000. A boundary already passed
    // gives zero, not a negative span.
    return platform::TimeSpan(left > 0 ? left * 10000 : 0);
}

const DailyRewardDayState* DailyRewardController::UpgradeDay(std::int32_t dayIndex) {
    // The range tests stand before the status test, which indexes days_.
    if (!EnsureLoaded() || dayIndex < 0 || static_cast<std::size_t>(dayIndex) >= days_.size() ||
        days_[static_cast<std::size_t>(dayIndex)].Status != RewardStatus::Active) {
        platform::Log::Warning(std::string(kTag) + "day " + std::to_string(dayIndex + 1) +
                               " is not open; it is not upgraded");
        return nullptr;
    }
    DailyRewardDayState& day = days_[static_cast<std::size_t>(dayIndex)];
    // UpgradedReward is set by now, since loading runs Show for every day.
    day.Reward = *day.UpgradedReward;
    save_.RewardDays[static_cast<std::size_t>(dayIndex)].IsUpgraded = true;
    DayUpdated.Invoke(day);
    return &day;
}

// Opens the next day without waiting for the boundary. NextBoundary moves the boundary only if it
// has passed.
void DailyRewardController::AdvanceDay() {
    if (!EnsureLoaded()) return;
    save_.NextDayUpdated = NextBoundary();
    UpdateState(1);
    Publish(DailyRewardAppearedEvent());
}

// Gold and reanimators go to the purse and any item that does not fit the bag
// to the mail, both through the core's reward receiver.
void DailyRewardController::Grant(const DailyRewardInfo& reward, bool& toMail) {
    toMail = false;
    // An empty reward grants nothing, yet the claim still counts.
    if (reward.ItemId <= 0 || reward.Count <= 0) return;
    if (reward.ItemId != kGold && reward.ItemId != kReanimators) {
        ItemGrantService* bag = ItemGrantService::Instance();
        const auto id = static_cast<std::uint32_t>(reward.ItemId);
        const auto count = static_cast<std::uint32_t>(reward.Count);
        // The grant ends here only if the bag took the full count. In every other case, a missing
        // bag included, the reward goes out through the event below.
        if (bag && bag->CanAddItems(id, count) &&
            bag->AddItems(id, count, ItemGrantRewardType::NoMultiplierWithPremium, kGrantSource) == count)
            return;
        toMail = true;
    }
    Publish(RewardGrantEvent(reward.ItemId, reward.Count, kGrantSource));
}

// Only claimed.Index is used; status and reward come from days_, so an old copy of the day cannot
// claim twice.
bool DailyRewardController::ClaimDay(const DailyRewardDayState& claimed) {
    if (!EnsureLoaded() || claimed.Index < 0 || static_cast<std::size_t>(claimed.Index) >= days_.size() ||
        days_[static_cast<std::size_t>(claimed.Index)].Status != RewardStatus::Active) {
        platform::Log::Warning(std::string(kTag) + "day " + std::to_string(claimed.Index + 1) +
                               " is not open; nothing is claimed");
        return false;
    }
    DailyRewardDayState& day = days_[static_cast<std::size_t>(claimed.Index)];
    // The day is marked before anything is granted, so a listener that claims again during the
    // events below is refused.
    day.Status = RewardStatus::Recieved;
    save_.RewardDays[static_cast<std::size_t>(day.Index)].Status = static_cast<std::int32_t>(RewardStatus::Recieved);
    save_.LastCollectDate = CollectDayStart(Now());
    // A copy, so the claimed event reports what was granted even if a listener changes the day
    // meanwhile.
    const DailyRewardInfo reward = day.Reward;
    bool toMail = false;
    Grant(reward, toMail);
    Publish(DailyRewardClaimedEvent(reward.Name, day.Index + 1, toMail));
    const bool all = std::all_of(days_.begin(), days_.end(),
                                 [](const DailyRewardDayState& d) { return d.Status == RewardStatus::Recieved; });
    if (all) {
        // LastCollectDate was set just above, so this normally passes 0: the cycle is redrawn with
        // all days closed, and its first day waits for the next opening.
        UpdateState((CollectDayStart(Now()) - save_.LastCollectDate) / kDayMs);
        Publish(DailyRewardCycleCompletedEvent());
    }
    return true;
}

void DailyRewardController::Subscribe() {
    if (framework::EventManager* bus = GetEventManager())
        bus->Subscribe<LocationChangedEvent>(this, &DailyRewardController::OnLocationChanged);
}

void DailyRewardController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager())
        bus->Unsubscribe<LocationChangedEvent>(this, &DailyRewardController::OnLocationChanged);
}

void DailyRewardController::OnDestroy() {
    // Unregisters only what Initialize registered, so the tick is not left with a pointer to a
    // destroyed controller.
    if (tickJoined_) Publish(UnregisterTickableEvent(this));
    tickJoined_ = false;
}

void DailyRewardController::OnLocationChanged(const LocationChangedEvent& e) {
    previousLocation_ = e.PreviousLocation;
    sceneName_ = e.CurrentLocation;
}

void DailyRewardController::Save() {
    // Before loading save_ is not yet the player's record, and writing it would replace the stored
    // cycle.
    if (!loaded_ || days_.empty()) return;
    PrefsStore::SetString(kSaveKey, platform::Json::Write(save_));
    PrefsStore::Save();
}

// The data is read when the trusted time first arrives. The core's tick finds
// the boundary; a controller made outside the core's start (a view's own
// streak) checks it each frame instead.
void DailyRewardController::Update() {
    if (!tickJoined_) Tick(Now());
    else EnsureLoaded();
}

// The time passed in is ignored; Now() is read instead, so an own clock also governs the core's
// tick.
void DailyRewardController::Tick(std::int64_t) {
    if (!HasTime() || !EnsureLoaded()) return;
    // announced_ holds the boundary already acted on. Later ticks past it do nothing until
    // NextDayUpdated changes, so each boundary is announced once.
    if (Now() < save_.NextDayUpdated || announced_ == save_.NextDayUpdated) return;
    announced_ = save_.NextDayUpdated;
    UpdateState(1);
    Publish(DailyRewardAppearedEvent());
}

}  // namespace game
