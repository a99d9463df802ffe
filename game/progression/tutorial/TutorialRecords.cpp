// The JSON code of the tutorial's rows and saved records.
#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "framework/state/SavedDataType.h"
#include "game/progression/tutorial/TutorialRows.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::vector<game::tutorial::TriggerConfig>);
HF_JSON_INSTANTIATE(std::vector<game::tutorial::TutorialConfig>);
HF_JSON_INSTANTIATE(game::tutorial::TriggerState);
HF_JSON_INSTANTIATE(game::tutorial::TutorialState);

namespace game::tutorial {

const std::string& TriggerData::MigratedId() {
    if (StringTriggerId.empty() && TriggerId >= 1) StringTriggerId = std::to_string(TriggerId);
    return StringTriggerId;
}

void RegisterTutorialBalanceTypes(framework::BalanceTypes& types) {
    types.Add<TriggerConfig>();
    types.Add<TutorialConfig>();
}

void RegisterTutorialDataTypes(framework::SavedDataTypes& dataTypes) {
    dataTypes.Add<TriggerState>();
    dataTypes.Add<TutorialState>();
}

}  // namespace game::tutorial
