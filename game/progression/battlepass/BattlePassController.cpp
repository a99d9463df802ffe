#include "game/progression/battlepass/BattlePassController.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/items/ItemController.h"
#include "game/map/travel/TravelEvents.h"
#include "game/progression/battlepass/BattlePassEvents.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

constexpr const char* kTag = "[BattlePass] ";

std::string RowText(const char* table, std::size_t row, const std::string& item) {
    return std::string(kTag) + table + " row " + std::to_string(row) + " ('" + item + "')";
}

}  // namespace

void BattlePassController::Subscribe() {
    ServiceAwareSceneController<BattlePassModel>::Subscribe();
    if (framework::EventManager* bus = GetEventManager()) {
        bus->Subscribe<PlayerEnterLocationEvent>(this, &BattlePassController::OnLocationEntered);
        subscribed_ = true;
    }
}

void BattlePassController::Unsubscribe() {
    if (framework::EventManager* bus = GetEventManager(); bus && subscribed_)
        bus->Unsubscribe<PlayerEnterLocationEvent>(this, &BattlePassController::OnLocationEntered);
    subscribed_ = false;
    ServiceAwareSceneController<BattlePassModel>::Unsubscribe();
}

void BattlePassController::Initialize() {
    ServiceAwareSceneController<BattlePassModel>::Initialize();
    built_ = false;
    TryBuild();
}

bool BattlePassController::TryBuild() {
    if (built_) return true;
    // The rewards name catalogue items: the seasons wait for the catalogue.
    if (!itemLookup_ && !ItemController::Controller()) return false;
    built_ = true;
    Build();
    return true;
}

void BattlePassController::Build() {
    current_ = nullptr;
    passes_.clear();
    stash_.clear();
    BattlePassModel* model = GetModel();
    if (!model) return;
    BattlePassesData& data = model->Data();
    const auto& rewards = model->BattlepassRewards();
    // The reward rows of each season's level, in table order.
    std::map<std::pair<std::string_view, std::int32_t>, std::vector<std::size_t>> byLevel;
    for (std::size_t i = 0; i < rewards.size(); ++i)
        byLevel[{rewards[i].BattlePassName, rewards[i].Level}].push_back(i);
    for (const BattlePassConfig& config : model->BattlePassConfigs()) {
        BattlePassProgressData& progress = data.Data[config.Name];
        BattlePassEntity::LevelMap levels;
        for (const BattlepassLevel& row : model->BattlepassLevels()) {
            if (row.BattlePassName != config.Name) continue;
            BattlePassLevelData& marks = progress.Levels[row.Level];
            BattlePassLevelEntity::Rewards common, premium;
            auto rows = byLevel.find({config.Name, row.Level});
            for (std::size_t i : rows == byLevel.end() ? std::vector<std::size_t>{} : rows->second) {
                const BattlepassReward& reward = rewards[i];
                const std::optional<std::uint32_t> id = ItemId(reward.Item);
                if (!id) {
                    platform::Log::Error(RowText("BattlePassRewards", i, reward.Item) +
                                             " names no item: the reward is left out",
                                         this);
                    continue;
                }
                auto entity = std::make_unique<BattlePassRewardEntity>(reward, id);
                const auto& collected = reward.IsPremiumItem ? marks.CollectedPremiumRewards : marks.CollectedRewards;
                entity->SetIsRewarded(HasMark(collected, reward.Item));
                (reward.IsPremiumItem ? premium : common).push_back(std::move(entity));
            }
            auto level = std::make_unique<BattlePassLevelEntity>(row, std::move(common), std::move(premium));
            if (row.Level < progress.Level)
                level->SetExperience(row.PtsToLevel);
            else if (row.Level == progress.Level)
                level->SetExperience(progress.Experience);
            level->SetIsReached(row.Level < progress.Level ||
                                (row.Level == progress.Level && progress.Experience >= row.PtsToLevel));
            levels.emplace(row.Level, std::move(level));
        }
        auto pass = std::make_unique<BattlePassEntity>(config, std::move(levels));
        pass->SetLevel(progress.Level);
        pass->SetExperience(progress.Experience);
        pass->SetIsPremium(progress.IsPremium);
        passes_[config.Name] = std::move(pass);
    }
    // Rewards of a level the season has no row for are never shown nor granted.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (BattlePassEntity* pass = TryGetBattlePass(rewards[i].BattlePassName); pass && !pass->FindLevel(rewards[i].Level))
            platform::Log::Warning(RowText("BattlePassRewards", i, rewards[i].Item) + " belongs to level " +
                                       std::to_string(rewards[i].Level) + ", which " + pass->Name() +
                                       " has not: the reward is left out",
                                   this);
    // A saved name that no season row has keeps its text and start time.
    if (BattlePassEntity* active = TryGetBattlePass(data.ActiveBattlePass)) SetCurrent(active);
    std::size_t row = 0;
    for (const auto& [item, count] : std::map<std::string, std::int32_t>(data.NotCollectedItems)) {
        const std::optional<std::uint32_t> id = ItemId(item);
        if (!id) {
            platform::Log::Error(RowText("NotCollectedItems", row++, item) + " names no item: it is not paid out",
                                 this);
            continue;
        }
        ++row;
        BattlepassReward config;
        config.Item = item;
        auto& entry = stash_[item];
        entry = std::make_unique<BattlePassRewardEntity>(config, id);
        entry->MutableConfig().Count += count;
    }
    AddExperience(0);
}

std::optional<platform::DateTime> BattlePassController::Now() const {
    if (clock_) return clock_();
    if (!time_) return std::nullopt;
    const platform::DateTime now = time_->CurrentTime();
    // The zero date-time is the clock before its first reading.
    if (now == platform::DateTime::MinValue()) return std::nullopt;
    return now;
}

std::int32_t BattlePassController::PlayerLevel() const {
    if (playerLevel_) return playerLevel_();
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Experience().Level() : 0;
}

std::optional<std::uint32_t> BattlePassController::ItemId(std::string_view name) const {
    if (itemLookup_) return itemLookup_(name);
    ItemController* catalogue = ItemController::Controller();
    return catalogue ? catalogue->ItemIdByName(name) : std::nullopt;
}

BattlePassEntity* BattlePassController::TryGetBattlePass(std::string_view name) const {
    auto found = passes_.find(std::string(name));
    return found == passes_.end() ? nullptr : found->second.get();
}

BattlePassProgressData* BattlePassController::RecordOf(const std::string& name) {
    BattlePassModel* model = GetModel();
    if (!model) return nullptr;
    auto found = model->Data().Data.find(name);
    return found == model->Data().Data.end() ? nullptr : &found->second;
}

const BattlePassProgressData* BattlePassController::RecordOf(const std::string& name) const {
    const BattlePassModel* model = GetModel();
    if (!model) return nullptr;
    auto found = model->Data().Data.find(name);
    return found == model->Data().Data.end() ? nullptr : &found->second;
}

void BattlePassController::SetCurrent(BattlePassEntity* pass) {
    if (pass == current_) return;
    if (current_) Finish(*current_);
    current_ = pass;
    BattlePassModel* model = GetModel();
    if (pass && model) {
        AddExperience(0);
        BattlePassesData& data = model->Data();
        AddMark(data.CompletedBattlePass, pass->Name());
        if (data.ActiveBattlePass != pass->Name()) {
            const platform::DateTime now = Now().value_or(platform::DateTime::MinValue());
            data.ActiveBattlePass = pass->Name();
            data.StartedTime = now;
            pass->SetStartedTime(now);
        } else {
            pass->SetStartedTime(data.StartedTime);
        }
        platform::Log::Info(std::string(kTag) + "Season " + pass->Name() + " runs until " +
                                pass->EndTime().ToString("yyyy-MM-dd HH:mm:ss"),
                            this);
    } else if (model) {
        model->Data().ActiveBattlePass.clear();
        model->Data().StartedTime = platform::DateTime::MinValue();
    }
    Changed.Invoke();
}

void BattlePassController::Finish(BattlePassEntity& pass) {
    BattlePassModel* model = GetModel();
    BattlePassProgressData* record = RecordOf(pass.Name());
    if (!model || !record) return;
    for (const auto& [number, level] : pass.Levels()) {
        if (number >= record->Level) continue;
        auto marks = record->Levels.find(number);
        if (marks == record->Levels.end()) continue;
        if (record->IsPremium)
            for (BattlePassRewardEntity* reward : level->PremiumRewards())
                if (AddMark(marks->second.CollectedPremiumRewards, reward->Config().Item))
                    AddToStash(reward->Config().Item, reward->Config().Count, "BattlePassRewards", 0);
        for (BattlePassRewardEntity* reward : level->CommonRewards())
            if (AddMark(marks->second.CollectedRewards, reward->Config().Item))
                AddToStash(reward->Config().Item, reward->Config().Count, "BattlePassRewards", 0);
    }
    const auto& incentives = model->BattlePassIncentiveRewards();
    for (std::size_t i = 0; i < incentives.size(); ++i) {
        const BattlePassIncentiveReward& row = incentives[i];
        if (row.BattlePassName != pass.Name()) continue;
        if (pass.IsPremium() || !row.IsPremiumItem) AddToStash(row.Item, row.Count, "BattlePassIncentiveRewards", i);
    }
    platform::Log::Info(std::string(kTag) + "Season " + pass.Name() + " has ended", this);
    Changed.Invoke();
}

void BattlePassController::AddToStash(const std::string& item, std::int32_t count, const char* table,
                                      std::size_t row) {
    const std::optional<std::uint32_t> id = ItemId(item);
    if (!id) {
        platform::Log::Error(RowText(table, row, item) + " names no item: it is not put in the stash", this);
        return;
    }
    if (BattlePassModel* model = GetModel()) model->Data().NotCollectedItems[item] += count;
    auto& entry = stash_[item];
    if (!entry) {
        BattlepassReward config;
        config.Item = item;
        entry = std::make_unique<BattlePassRewardEntity>(config, id);
    }
    entry->MutableConfig().Count += count;
}

void BattlePassController::CollectNotCollected() {
    BattlePassModel* model = GetModel();
    // Taken out first: a grant's handler may add to the stash again.
    auto paid = std::move(stash_);
    stash_.clear();
    for (const auto& [item, entry] : paid) {
        if (model) model->Data().NotCollectedItems.erase(item);
        Grant(*entry->RewardItem(), entry->Config().Count);
        if (framework::EventManager* bus = GetEventManager())
            bus->Publish(BattlePassRewardCollectedEvent("", item, 0, entry->Config().Count));
    }
    Changed.Invoke();
}

void BattlePassController::Grant(std::uint32_t itemId, std::int32_t count) {
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(RewardGrantEvent(static_cast<std::int32_t>(itemId), count, kSource));
}

void BattlePassController::OnLocationEntered(const PlayerEnterLocationEvent&) {
    if (!TryBuild() || current_) return;
    const std::optional<platform::DateTime> now = Now();
    if (!now) {
        platform::Log::Info(std::string(kTag) + "No time reading yet: no season starts", this);
        return;
    }
    const BattlePassConfig* config = ChooseSeason(*now);
    if (!config) return;
    if (BattlePassEntity* pass = TryGetBattlePass(config->Name)) {
        platform::Log::Info(std::string(kTag) + "Season " + pass->Name() + " starts", this);
        SetCurrent(pass);
        AddExperience(0);
    }
}

const BattlePassConfig* BattlePassController::ChooseSeason(platform::DateTime now) const {
    const BattlePassModel* model = GetModel();
    if (!model || PlayerLevel() < model->StartLevel()) return nullptr;
    std::vector<const BattlePassConfig*> rows;
    for (const BattlePassConfig& row : model->BattlePassConfigs()) rows.push_back(&row);
    // Rows with one start time keep their table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const BattlePassConfig* a, const BattlePassConfig* b) { return a->StartTime < b->StartTime; });
    for (const BattlePassConfig* row : rows)
        if (row->IsEnabled && row->StartTime < now && now < row->EndTime &&
            !HasMark(model->Data().CompletedBattlePass, row->Name))
            return row;
    return nullptr;
}

void BattlePassController::Update() {
    if (!TryBuild() || !current_) return;
    const std::optional<platform::DateTime> now = Now();
    if (now && current_->EndTime() < *now) SetCurrent(nullptr);
}

void BattlePassController::AddExperience(std::int32_t amount) {
    if (!TryBuild() || !current_) return;
    BattlePassEntity& pass = *current_;
    BattlePassProgressData* record = RecordOf(pass.Name());
    // One round per completed level, carrying what was left over.
    while (true) {
        if (amount != 0) pass.SetExperience(pass.Experience() + amount);
        if (record) record->Experience = pass.Experience();
        bool completed = false;
        if (BattlePassLevelEntity* level = pass.FindLevel(pass.Level())) {
            level->SetExperience(level->Experience() + amount);
            const std::int32_t needed = level->Config().PtsToLevel;
            if (level->Experience() >= needed) {
                const std::int32_t gathered = pass.Experience();
                level->SetExperience(needed);
                level->SetIsReached(true);
                pass.SetExperience(0);
                pass.SetLevel(pass.Level() + 1);
                if (record) {
                    record->Experience = 0;
                    record->Level = pass.Level();
                }
                platform::Log::Info(std::string(kTag) + pass.Name() + " level " +
                                        std::to_string(level->Config().Level) + " reached",
                                    this);
                if (framework::EventManager* bus = GetEventManager())
                    bus->Publish(BattlePassLevelReachedEvent(pass.Name(), level->Config().Level));
                amount = gathered - needed;
                completed = true;
            }
        }
        Changed.Invoke();
        if (!completed || current_ != &pass) return;
    }
}

void BattlePassController::AddLevels(std::int32_t count) {
    if (!TryBuild() || !current_) return;
    BattlePassEntity& pass = *current_;
    BattlePassLevelEntity* last = nullptr;
    for (std::int32_t i = 0; i < count; ++i)
        if (BattlePassLevelEntity* level = pass.FindLevel(pass.Level() + i)) {
            level->SetIsReached(true);
            level->SetExperience(level->Config().PtsToLevel);
            last = level;
        }
    if (last) {
        // Past the last level the season stands one beyond it, as after experience,
        // so that the last level counts as passed when the season ends.
        const std::int32_t next = last->Config().Level + 1;
        pass.SetLevel(next);
        if (BattlePassProgressData* record = RecordOf(pass.Name())) record->Level = next;
        if (BattlePassLevelEntity* level = pass.FindLevel(next); level && !level->IsReached())
            level->SetExperience(pass.Experience());
        platform::Log::Info(std::string(kTag) + pass.Name() + " level " + std::to_string(last->Config().Level) +
                                " reached",
                            this);
        if (framework::EventManager* bus = GetEventManager())
            bus->Publish(BattlePassLevelReachedEvent(pass.Name(), last->Config().Level));
    }
    Changed.Invoke();
}

void BattlePassController::SetActivePremium() {
    if (!TryBuild() || !current_) return;
    BattlePassProgressData* record = RecordOf(current_->Name());
    if (!record) return;
    record->IsPremium = true;
    current_->SetIsPremium(true);
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(BattlePassPremiumActivatedEvent(current_->Name(), current_->Level()));
    Changed.Invoke();
}

void BattlePassController::LogCollected(const BattlepassReward& row) const {
    platform::Log::Info(std::string(kTag) + row.BattlePassName + " level " + std::to_string(row.Level) + ": collected " +
                            std::to_string(row.Count) + " " + row.Item + (row.IsPremiumItem ? " (premium)" : ""),
                        this);
}

bool BattlePassController::CollectTrack(BattlePassLevelEntity& level, bool premium, BattlePassLevelData& marks,
                                        std::vector<BattlePassRewardEntity*>* collected) {
    bool any = false;
    for (BattlePassRewardEntity* reward : premium ? level.PremiumRewards() : level.CommonRewards()) {
        const BattlepassReward& row = reward->Config();
        if (!AddMark(premium ? marks.CollectedPremiumRewards : marks.CollectedRewards, row.Item)) continue;
        Grant(*reward->RewardItem(), row.Count);
        reward->SetIsRewarded(true);
        if (collected) collected->push_back(reward);
        LogCollected(row);
        if (framework::EventManager* bus = GetEventManager())
            bus->Publish(BattlePassRewardCollectedEvent(row.BattlePassName, row.Item, row.Level, row.Count));
        any = true;
    }
    return any;
}

bool BattlePassController::Collect(BattlePassRewardEntity& reward) {
    const BattlepassReward& row = reward.Config();
    BattlePassEntity* pass = TryGetBattlePass(row.BattlePassName);
    BattlePassProgressData* record = RecordOf(row.BattlePassName);
    BattlePassLevelEntity* level = pass ? pass->FindLevel(row.Level) : nullptr;
    auto marks = record ? record->Levels.find(row.Level) : decltype(record->Levels.find(0)){};
    const bool found = pass && record && level && marks != record->Levels.end() && level->IsReached();
    if (!found || (row.IsPremiumItem && !record->IsPremium)) {
        Changed.Invoke();
        return false;
    }
    const auto& track = row.IsPremiumItem ? level->PremiumRewards() : level->CommonRewards();
    auto& collected = row.IsPremiumItem ? marks->second.CollectedPremiumRewards : marks->second.CollectedRewards;
    if (std::find(track.begin(), track.end(), &reward) == track.end() || !AddMark(collected, row.Item)) {
        Changed.Invoke();
        return false;
    }
    Grant(*reward.RewardItem(), row.Count);
    reward.SetIsRewarded(true);
    LogCollected(row);
    if (framework::EventManager* bus = GetEventManager())
        bus->Publish(BattlePassRewardCollectedEvent(row.BattlePassName, row.Item, row.Level, row.Count));
    Changed.Invoke();
    return true;
}

std::vector<BattlePassRewardEntity*>& BattlePassController::CollectLevel(
    BattlePassLevelEntity& level, std::vector<BattlePassRewardEntity*>& collected) {
    const std::string& name = level.Config().BattlePassName;
    BattlePassEntity* pass = TryGetBattlePass(name);
    BattlePassProgressData* record = RecordOf(name);
    if (pass && record && level.IsReached() && pass->FindLevel(level.Config().Level) == &level) {
        auto marks = record->Levels.find(level.Config().Level);
        if (marks != record->Levels.end()) {
            if (record->IsPremium) CollectTrack(level, true, marks->second, &collected);
            CollectTrack(level, false, marks->second, &collected);
        }
    }
    Changed.Invoke();
    return collected;
}

std::vector<BattlePassRewardEntity*>& BattlePassController::CollectAll(
    BattlePassEntity& pass, std::vector<BattlePassRewardEntity*>& collected) {
    for (const auto& [number, level] : pass.Levels()) CollectLevel(*level, collected);
    return collected;
}

void BattlePassController::DebugCollectAll() {
    if (!current_) return;
    std::vector<BattlePassRewardEntity*> collected;
    CollectAll(*current_, collected);
    std::string text = "Collected ";
    for (const BattlePassRewardEntity* reward : collected) text += reward->ToString() + "\n";
    platform::Log::Info(text, this);
}

bool BattlePassController::CanCollect(const BattlePassRewardEntity& reward) const {
    const BattlepassReward& row = reward.Config();
    const BattlePassEntity* pass = TryGetBattlePass(row.BattlePassName);
    const BattlePassLevelEntity* level = pass ? pass->FindLevel(row.Level) : nullptr;
    if (!level || !level->IsReached() || reward.IsRewarded()) return false;
    if (row.IsPremiumItem && !pass->IsPremium()) return false;
    // A mark already set (a twin reward of the item collected, or the season's
    // end moved it to the stash) means Collect would refuse it.
    const BattlePassProgressData* record = RecordOf(row.BattlePassName);
    auto marks = record ? record->Levels.find(row.Level) : decltype(record->Levels.find(0)){};
    if (!record || marks == record->Levels.end()) return false;
    return !HasMark(row.IsPremiumItem ? marks->second.CollectedPremiumRewards : marks->second.CollectedRewards,
                    row.Item);
}

std::int32_t BattlePassController::CountCollectable(const BattlePassEntity* pass) const {
    if (!pass) return 0;
    std::int32_t count = 0;
    for (const auto& [number, level] : pass->Levels())
        for (const BattlePassRewardEntity* reward : level->AllRewards())
            if (CanCollect(*reward)) ++count;
    return count;
}

bool BattlePassController::IsLevelCompleted(const BattlePassLevelEntity& level) const {
    const std::string& name = level.Config().BattlePassName;
    const BattlePassEntity* pass = TryGetBattlePass(name);
    const BattlePassProgressData* record = RecordOf(name);
    const std::int32_t number = level.Config().Level;
    if (!pass || !record || number >= record->Level || !pass->FindLevel(number) || !record->Levels.contains(number))
        return false;
    if (level.PremiumRewards().empty() || !level.CommonRewards().empty()) return true;
    if (record->IsPremium) return true;
    return std::any_of(level.PremiumRewards().begin(), level.PremiumRewards().end(),
                       [](const BattlePassRewardEntity* reward) { return reward->IsRewarded(); });
}

platform::TimeSpan BattlePassController::GetTimeLeft() const {
    const std::optional<platform::DateTime> now = Now();
    if (!current_ || !now || !(*now < current_->EndTime())) return platform::TimeSpan();
    return current_->EndTime() - *now;
}

}  // namespace game
