#pragma once
// What a quest tip needs of the story quests, served by the quest manager (a
// later subsystem) while it lives: the first visible quest and the notice
// that the quest lists were rebuilt.

#include <cstdint>
#include <optional>

#include "game/core/ServedInterface.h"
#include "platform/runtime/Event.h"

namespace game {

class IQuestTipQuests {
public:
    struct Head {
        std::int64_t id = 0;
        bool inProgress = false;
    };
    static IQuestTipQuests* Current() { return ServedInterface<IQuestTipQuests>::Current(); }
    static void Serve(platform::Object* server) { ServedInterface<IQuestTipQuests>::Serve(server); }

    // The first of the visible quests; none when no quest is visible.
    virtual std::optional<Head> FirstVisibleQuest() const = 0;
    virtual platform::Event<>& QuestListsUpdated() = 0;

protected:
    ~IQuestTipQuests() = default;
};

}  // namespace game
