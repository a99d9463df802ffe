// The daily quests' developer commands and debug lines. The commands collect
// quests and pay rewards, so they answer only in a developer's run.
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/developer/DeveloperMode.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

const char* Flag(bool value) { return value ? "True" : "False"; }

} // namespace

// The list is built once, on the first call, and the reference stays good for the rest of the run.
// RunDeveloperCommand compares against the same strings on its own, so a command added or renamed
// here must be changed there too.
const std::vector<std::string>& DailyQuestController::DeveloperCommands() {
    static const std::vector<std::string> commands = {"Refresh",
                                                      "Force Refresh",
                                                      "Random Collect Quest",
                                                      "First Available Collect Quest",
                                                      "Random Collect Reward",
                                                      "First Available Collect Reward",
                                                      "Log Current Quests",
                                                      "Log Current Rewards"};
    return commands;
}

// True means the name was recognised, not that anything was collected or refreshed: an empty pick
// or a refused collect still ends in true. The model is checked first because the points and the
// saved set live in it.
bool DailyQuestController::RunDeveloperCommand(std::string_view name) {
    if (!DeveloperMode::IsEnabled() || !GetModel()) return false;
    const std::string tag = std::string("[") + kTag + "] ";
    if (name == "Refresh") {
        RefreshIfDue();
    } else if (name == "Force Refresh") {
        // Goes straight to Regenerate without asking whether a refresh is due; a
        // ReadConstantException raised there passes on to the caller.
        Regenerate();
    } else if (name == "Random Collect Quest" || name == "First Available Collect Quest") {
        const bool available = name == "First Available Collect Quest";
        // The scratch list is a shared member and still holds the ids of its last use, so it is
        // emptied first. With quest 3 collected, 5 completed and 8 unfinished, the random command
        // gathers 5 and 8, the available one only 5.
        scratch_.clear();
        for (const auto& [id, quest] : quests_)
            if (!quest->IsCollected() && (!available || quest->IsCompleted())) scratch_.push_back(id);
        // Both commands shuffle, so the front id is a random pick either way. An unfinished pick
        // is refused by CollectQuest and ends in the debug line.
        Shuffle(scratch_);
        if (scratch_.empty()) {
            DebugLine(" Nothing quest to collect");
        } else if (const std::int32_t id = scratch_.front(); !CollectQuest(id)) {
            const DailyQuestEntity& quest = *quests_.at(id);
            DebugLine((available ? tag : std::string()) + "Cannot collect quest " + std::to_string(id) + " IsCollected " +
                      Flag(quest.IsCollected()) + " IsCompleted " + Flag(quest.IsCompleted()));
        }
    } else if (name == "Random Collect Reward" || name == "First Available Collect Reward") {
        const bool available = name == "First Available Collect Reward";
        scratch_.clear();
        // A tier that needs exactly the current points counts as reached: with 40 points, tiers of
        // 20 and 40 pass and one of 60 does not. The random command takes uncollected tiers
        // whatever they need.
        for (const auto& [id, tier] : rewards_)
            if (!tier->IsCollected() && (!available || Points() >= tier->Config().PointsRequired)) scratch_.push_back(id);
        Shuffle(scratch_);
        if (scratch_.empty()) {
            DebugLine(" Nothing reward to collect");
        } else if (const std::int32_t id = scratch_.front(); !CollectReward(id)) {
            const DailyQuestRewardEntity& tier = *rewards_.at(id);
            DebugLine("Cannot collect quest " + std::to_string(id) + " IsCollected " + Flag(tier.IsCollected()) +
                      " PointsRequires " + std::to_string(tier.Config().PointsRequired) + " CurrentPoints " +
                      std::to_string(Points()));
        }
    } else if (name == "Log Current Quests") {
        LogQuests();
    } else if (name == "Log Current Rewards") {
        LogRewards();
    } else {
        return false;
    }
    return true;
}

void DailyQuestController::DebugLine(const std::string& line) const {
    if (DebugLogging) platform::Log::Info(line, this);
}

void DailyQuestController::LogQuests() const {
    // Leaves before the loop, so no text is put together while debug lines are off.
    if (!DebugLogging) return;
    std::string text = std::string("[") + kTag + "] Log quests \n";
    for (const auto& [id, quest] : quests_)
        text += "Quest " + std::to_string(id) + " " + Flag(quest->IsCompleted()) + " " + Flag(quest->IsCollected()) + "\n";
    platform::Log::Info(text, this);
}

void DailyQuestController::LogRewards() const {
    if (!DebugLogging) return;
    std::string text = std::string("[") + kTag + "] Log rewards \n";
    for (const auto& [id, tier] : rewards_)
        text += "Reward " + std::to_string(id) + " Is Collected " + Flag(tier->IsCollected()) + " Is Enabled " +
                Flag(tier->IsEnabled()) + "\n";
    platform::Log::Info(text, this);
}

} // namespace game
