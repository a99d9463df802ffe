#pragma once
// The dialogue table's rows (who speaks and the localisation terms of the
// phrases, in the order shown) and the dialogue manager's saved state.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/config/IConfigData.h"
#include "framework/config/ConfigTable.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/rewards/ConfigRecords.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// JSON: {"id": 1, "character": 4, "phrases": ["Dialogues/Dialogue_1_1"]}
struct DialogueData : LongIdEntity {
    MentorType character = MentorType::Undefined;
    std::vector<std::string> phrases;

    MentorType Character() const { return character; }
    const std::vector<std::string>& Phrases() const { return phrases; }
};
HF_RECORD_DERIVED(DialogueData, LongIdEntity, character, phrases)
HF_TYPE(DialogueData, "Survival.CoreLogic.Dialogues.DialogueData", HF_NO_BASES, .module = "Game")

// Saved under "dialogues_state": one flag per dialogue of the table, all false
// when made; nothing changes them yet.
struct DialogueManagerState {
    DialogueManagerState() = default;
    explicit DialogueManagerState(const framework::IConfigData<std::int64_t, DialogueData>& table) {
        for (const auto& [id, row] : table.Entities()) DialogueStates.emplace(id, false);
    }
    explicit DialogueManagerState(std::map<std::int64_t, bool> states) : DialogueStates(std::move(states)) {}
    std::map<std::int64_t, bool> DialogueStates;
};
HF_RECORD(DialogueManagerState, DialogueStates)
HF_TYPE(DialogueManagerState, "Survival.CoreLogic.Dialogues.DialogueManagerState", HF_NO_BASES, .module = "Game")

using DialogueDataLoader = framework::IConfigLoader<std::int64_t, DialogueData>;
HF_TYPE(DialogueDataLoader, "Survival.CoreLogic.IConfigLoader`2[Dialogues.DialogueData]", HF_NO_BASES,
        .module = "Game")

// The dialogue table as a keyed scene model, filled from the balance table.
class DialogueConfigTable final : public framework::IdConfigTable<std::int64_t, DialogueData> {
    HF_TYPE_BODY(DialogueConfigTable)
};
HF_TYPE(DialogueConfigTable, "Survival.CoreLogic.Dialogues.DialogueConfigTable", HF_BASES(framework::SceneModel),
        .module = "Game")

} // namespace game
