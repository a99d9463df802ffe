#pragma once
// One quest slot of the NPC quest givers (the adventurer, the raiders): what it
// asks, where its target lies, the item it wants, how far it got and its
// status. Every field is kept in the preferences under a key of the slot's index.

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/state/LookupTables.h"
#include "game/locations/quests/MiaQuestTypes.h"

namespace game {

// The kinds of slot are the core's quest kinds (their value table prices them).
using QuestSlotType = QuestKind;
// The stored value's name, as quest keys write it.
const char* QuestSlotTypeName(QuestSlotType type);

enum class QuestSlotStatus : std::int32_t { In = 0, Out = 1, Agree = 2, TakeItem = 3, Success = 4 };
enum class QuestSlotStater : std::int32_t { None = 0, Adventurer = 1, Raiders = 2, Mia = 3 };
enum class QuestSlotGroup : std::int32_t { None = 0, Red = 1, Yellow = 2, Green = 3 };
const char* LocationDifficultyName(Difficulty difficulty);

struct QuestThing {
    std::int32_t item = 0;
    std::int32_t blueprint = 0;
};

struct QuestTask {
    std::string message;
    std::string messageShort;
    QuestSlotType type = QuestSlotType::Static;
    // A new slot names a new place: no scene, no title, no difficulty.
    std::optional<QuestLocation> location = QuestLocation{"", "", Difficulty::None};
    std::optional<QuestThing> item = QuestThing{};
    std::int32_t count = 0;
    std::int32_t progress = 0;
    QuestSlotStatus status = QuestSlotStatus::In;
    QuestSlotStater stater = QuestSlotStater::None;
    QuestSlotGroup group = QuestSlotGroup::None;
    std::int32_t price = 0;
    std::int32_t weight = 0;
    bool IsShowed = false;

    bool Targets(std::uint32_t itemId) const { return item && static_cast<std::uint32_t>(item->item) == itemId; }
    bool IsRunning() const { return status == QuestSlotStatus::Agree || status == QuestSlotStatus::TakeItem; }
};

} // namespace game
