#pragma once
// What the quest helper markers know: the task kinds that get markers and
// the kind of marker each gets, and one helper entity per task that has had
// markers. Entities live as long as the model; the balance rows are replaced
// by the one built-in row when the model starts.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/SceneModel.h"
#include "game/progression/quests/TaskData.h"
#include "game/progression/tutorial/home/HelperTypes.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class HelperModel : public framework::SceneModel, public framework::IBalanceHandler<HelperConfig> {
    HF_TYPE_BODY(HelperModel)
public:
    static constexpr const char* kDefaultLocalizationKey = "Quest_popup/MiaQuest_ShortMessage_";

    HelperModel();

    void InjectBalance(std::vector<HelperConfig> rows) override { rows_ = std::move(rows); }
    void Initialize() override;

    const std::vector<HelperConfig>& Rows() const { return rows_; }
    const std::map<HelperEventType, std::type_index>& EventsPairing() const { return eventsPairing_; }
    const std::vector<HelperEntity>& HelperHelperEntities() const { return entities_; }

    // The marker kind of a task kind, none for kinds that get no markers.
    std::optional<HelperType> HelperTypeOf(TaskType type) const;
    // The task's entity, made on first ask with the quest's goal title; null
    // when the task's kind gets no markers.
    const HelperEntity* GetHelperEntity(const TaskData& task, std::string_view goalTitle);

    // Object names and task values are matched with their spaces removed
    // ("Work Bench" marks "WorkBench").
    static bool NamesMatch(std::string_view a, std::string_view b);

private:
    void Reset();

    std::vector<HelperConfig> rows_;
    std::map<HelperEventType, std::type_index> eventsPairing_;
    std::map<TaskType, HelperType> taskKinds_;
    std::vector<HelperEntity> entities_;
};
HF_TYPE(HelperModel, "Survival.Helpers.HelperModel", HF_BASES(framework::SceneModel), .module = "Game")

} // namespace game
