#pragma once
// The source of one tab of the quest window. The window makes one provider
// per tab, calls SetWindowType on every provider at each opening, GetQuests of
// the shown tab, and then Skip, HandIn or Collect with the id of an info the
// same provider returned.
//
// The list GetQuests returns, and its infos, are owned by the provider and
// stay valid until its next GetQuests (or its destruction).

#include <cstdint>
#include <vector>

#include "game/progression/quests/IQuestInfo.h"
#include "game/progression/quests/QuestData.h"
#include "platform/runtime/Event.h"

namespace game {

class IQuestsProvider {
public:
    using QuestList = std::vector<IQuestInfo*>;
    virtual ~IQuestsProvider() = default;

    virtual const QuestList& GetQuests() = 0;
    // The kind the window was opened for.
    virtual void SetWindowType(QuestType type) = 0;
    // Buys the quest off; true only when the quest was skipped, so the window
    // charges its price only then.
    virtual bool Skip(std::int64_t id) = 0;
    virtual void HandIn(std::int64_t id) = 0;
    virtual void Collect(std::int64_t id) = 0;

    // Part of the contract; no provider raises them.
    platform::Event<const IQuestInfo&> OnQuestCompleted;
    platform::Event<const IQuestInfo&> OnQuestReceived;
};

}  // namespace game
