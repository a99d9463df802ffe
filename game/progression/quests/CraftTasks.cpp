/*
 * Turns repair, craft and upgrade events into task progress, with a look at the statistics in Init
 * for goals that may already be met. The constructors read the row's item, bench or variants once;
 * OnEvent then compares each event with them. The counting tasks keep their count in the task's
 * state, where CurrentCount reads it.
 */
#include "game/progression/quests/CraftTasks.h"

namespace game {
namespace {

// Keeps empty pieces, so n commas give n + 1 parts: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty part.
std::vector<std::string> SplitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// count refers to the Count in the task's state, so it is raised before OnProgressChanged for
// listeners to read the new value. The target is tested even when nothing matched: a count already
// at the target, or a target of 0, completes on the next event of any item.
void CountCraft(TaskBase& task, std::int32_t& count, bool matches, std::int32_t target) {
    if (matches) {
        count += 1;
        task.OnProgressChanged();
    }
    if (count >= target) task.Complete();
}

} // namespace

RepairGameTask::RepairGameTask(const TaskData& data, TaskState& state, const ITaskStatistics& statistics)
    : TaskBase(data, state), variants_(SplitAtComma(TaskValueReader(data).RequiredText("ItemVariants"))),
      statistics_(statistics) {}

void RepairGameTask::Init() {
    for (const std::string& variant : variants_)
        if (statistics_.RepairedCount(variant) > 0) Complete();
}

void RepairGameTask::OnEvent(const Event& e) {
    for (const std::string& variant : variants_)
        if (variant == e.TargetId) {
            Complete();
            return;
        }
}

EndCraftingGameTask::EndCraftingGameTask(const TaskData& data, TaskState& state, const ITaskStatistics& statistics)
    : TaskBase(data, state),
      item_(static_cast<std::uint32_t>(TaskValueReader(data).RequiredNumber("Item"))),
      bench_(TaskValueReader(data).OptionalText("Bench")),
      statistics_(statistics) {}

void EndCraftingGameTask::Init() {
    if (statistics_.GetCrafted(ITaskStatistics::kAllBenches, item_) == Data().Count()) Complete();
}

void EndCraftingGameTask::OnEvent(const Event& e) {
    CountCraft(*this, MutableState().Count, e.ItemId == item_ && (bench_.empty() || e.BenchId == bench_),
               Data().Count());
}

CraftUpgradeTask::CraftUpgradeTask(const TaskData& data, TaskState& state, const ITaskStatistics& statistics)
    : TaskBase(data, state), bench_(TaskValueReader(data).RequiredText("Bench")), statistics_(statistics) {}

void CraftUpgradeTask::Init() {
    if (statistics_.BenchLevel(bench_) >= Data().Count()) Complete();
}

void CraftUpgradeTask::OnEvent(const Event& e) {
    if (e.CraftId == bench_) {
        // Count holds the highest level heard, not a number of upgrades: after level 3, an event
        // with level 2 leaves it at 3.
        MutableState().Count = std::max(State().Count, e.CraftLevel);
        OnProgressChanged();
    }
    if (State().Count >= Data().Count()) Complete();
}

StartCraftingGameTask::StartCraftingGameTask(const TaskData& data, TaskState& state,
                                             const ITaskStatistics& statistics)
    : TaskBase(data, state),
      item_(static_cast<std::uint32_t>(TaskValueReader(data).RequiredNumber("Item"))),
      bench_(TaskValueReader(data).OptionalText("Bench")),
      statistics_(statistics) {}

void StartCraftingGameTask::Init() {
    if (statistics_.GetCrafted(ITaskStatistics::kAllBenches, item_) == Data().Count()) Complete();
}

void StartCraftingGameTask::OnEvent(const Event& e) {
    CountCraft(*this, MutableState().Count, e.ItemId == item_ && (bench_.empty() || e.WorkbenchID == bench_),
               Data().Count());
}

} // namespace game
