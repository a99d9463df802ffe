/*
 * Tells which marker kind a task kind gets and keeps one entity per task, looked up by task id
 * before a new one is made. Both the constructor and Initialize go through Reset, so the pairings
 * are usable before Initialize, while running it again starts with no entities.
 */
#include "game/progression/tutorial/home/HelperModel.h"

#include <algorithm>

namespace game {

HelperModel::HelperModel() { Reset(); }

void HelperModel::Initialize() {
    framework::SceneModel::Initialize();
    Reset();
    rows_ = {HelperConfig(HelperType::Interaction, kDefaultLocalizationKey)};
}

void HelperModel::Reset() {
    eventsPairing_.clear();
    eventsPairing_.emplace(HelperEventType::PlayerMovement, std::type_index(typeid(PlayerPositionChanged)));
    taskKinds_ = {
        {TaskType::Interaction, HelperType::Interaction},
        {TaskType::ItemInInventory, HelperType::Interaction},
        {TaskType::VisitLocation, HelperType::LocationExit},
        {TaskType::CraftItemInDevice, HelperType::Interaction},
    };
    entities_.clear();
}

std::optional<HelperType> HelperModel::HelperTypeOf(TaskType type) const {
    auto it = taskKinds_.find(type);
    if (it == taskKinds_.end()) return std::nullopt;
    return it->second;
}

const HelperEntity* HelperModel::GetHelperEntity(const TaskData& task, std::string_view goalTitle) {
    std::optional<HelperType> type = HelperTypeOf(task.Type());
    if (!type) return nullptr;
    // A task asked for again keeps the title of its first ask; goalTitle then goes unused.
    for (const HelperEntity& entity : entities_)
        if (entity.TaskId == task.Id()) return &entity;
    entities_.push_back(HelperEntity{*type, task.Id(), std::string(goalTitle)});
    // The pointer leads into the vector, so it must not be kept past the next added task or Reset.
    return &entities_.back();
}

bool HelperModel::NamesMatch(std::string_view a, std::string_view b) {
    auto squeeze = [](std::string_view s) {
        std::string out;
        std::copy_if(s.begin(), s.end(), std::back_inserter(out), [](char c) { return c != ' '; });
        return out;
    };
    return squeeze(a) == squeeze(b);
}

} // namespace game
