#pragma once
// The tutorial's balance rows and saved records.
//
// TriggerConfig rows (table "TriggersConfig") name a trigger type, an expected
// value and a comparer; TutorialConfig rows (table "TutorialsConfig") name the
// triggers that start, show and complete one hint and where it points. Each
// table is one JSON array in content/balance under the row type's name, keys
// as the field names.
//
// TriggerState keeps the current value of every trigger; TutorialState the
// started and completed tutorial ids, with the older numeric lists that are
// read once and emptied.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
class SavedDataTypes;
}

namespace game::tutorial {

struct TriggerConfig {
    std::string Id;
    // Carried for the tables; no rule reads it.
    std::string CollectAllways;
    std::string TriggerType;
    std::string TriggerValue;
    // "==", "!=", ">=" or "<=".
    std::string Comparer;
};
HF_RECORD(TriggerConfig, Id, CollectAllways, TriggerType, TriggerValue, Comparer)
HF_TYPE(TriggerConfig, "Patterns.Scripts.TutorialSystem.TriggerConfig", HF_NO_BASES, .module = "Game")

struct TutorialConfig {
    std::string Id;
    bool IsAvailable = true;
    // Carried for the tables; no rule reads it.
    bool CompleteOnHide = false;
    // Reference key of the element the hint points at.
    std::string InteractionTargetItemId;
    // Comma lists of trigger ids: all start, all show (may be empty), any completes.
    std::string StartTriggersId;
    std::string ShowConditionsId;
    std::string CompleteTriggersAnyId;
    // A tutorial whose showing hides this one.
    std::string HideWhenTutorialIdActive;
    // Localisation term of the hint text.
    std::string Message;
    // "x;y" in integers, degrees as an integer, "x;y".
    std::string ArrowOffset;
    std::string ArrowRotation;
    std::string MessageOffset;
    // Seconds of game time between the show being due and the hint appearing.
    float TimerToShow = 0;
};
HF_RECORD(TutorialConfig, Id, IsAvailable, CompleteOnHide, InteractionTargetItemId, StartTriggersId, ShowConditionsId,
          CompleteTriggersAnyId, HideWhenTutorialIdActive, Message, ArrowOffset, ArrowRotation, MessageOffset,
          TimerToShow)
HF_TYPE(TutorialConfig, "Patterns.Scripts.TutorialSystem.TutorialConfig", HF_NO_BASES, .module = "Game")

// The current value of one trigger.
struct TriggerData {
    // The numeric id of older saves; 0 in records made now.
    std::int32_t TriggerId = 0;
    std::string StringTriggerId;
    std::string Value;

    TriggerData() = default;
    explicit TriggerData(std::string id) : StringTriggerId(std::move(id)) {}
    // The id, taken from the numeric one first when only that was saved.
    const std::string& MigratedId();
    bool operator==(const TriggerData&) const = default;
};
HF_RECORD(TriggerData, TriggerId, StringTriggerId, Value)

struct TriggerState {
    std::vector<TriggerData> _triggers;
    bool operator==(const TriggerState&) const = default;
};
HF_RECORD(TriggerState, _triggers)
HF_TYPE(TriggerState, "Patterns.Scripts.TutorialSystem.TriggerState", HF_NO_BASES, .module = "Game",
        .stableName = "TriggerState")

// Member names are the stored keys: the numeric lists of older saves, then the
// started and completed ids (each id at most once, in the order they came).
struct TutorialState {
    std::vector<std::int32_t> ActiveTutorials;
    std::vector<std::int32_t> CompletedTutorials;
    std::vector<std::string> StringActiveTutorials;
    std::vector<std::string> StringCompletedTutorials;
    bool operator==(const TutorialState&) const = default;
};
HF_RECORD(TutorialState, ActiveTutorials, CompletedTutorials, StringActiveTutorials, StringCompletedTutorials)
HF_TYPE(TutorialState, "Patterns.Scripts.TutorialSystem.TutorialState", HF_NO_BASES, .module = "Game",
        .stableName = "TutorialState")

void RegisterTutorialBalanceTypes(framework::BalanceTypes& types);
void RegisterTutorialDataTypes(framework::SavedDataTypes& dataTypes);

}  // namespace game::tutorial
