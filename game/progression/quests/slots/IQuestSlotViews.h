#pragma once
// The views the quest slots open, served by the screens while they live: the
// popup that presents one slot and the NPC dialog line.

#include <functional>
#include <string>

#include "game/core/ServedInterface.h"
#include "game/progression/quests/slots/QuestTask.h"

namespace game {

class IQuestSlotPopup {
public:
    static IQuestSlotPopup* Current() { return ServedInterface<IQuestSlotPopup>::Current(); }
    static void Serve(platform::Object* server) { ServedInterface<IQuestSlotPopup>::Serve(server); }

    // Presents the slot at the index of the quest slots and remembers it.
    virtual void ShowIndex(int index) = 0;
    // Presents the given slot; agreeing runs the action once instead.
    virtual void ShowSlot(const QuestTask& slot, std::function<void()> agree) = 0;

protected:
    ~IQuestSlotPopup() = default;
};

class IQuestDialog {
public:
    static IQuestDialog* Current() { return ServedInterface<IQuestDialog>::Current(); }
    static void Serve(platform::Object* server) { ServedInterface<IQuestDialog>::Serve(server); }

    // Opens the dialog on the line of the key.
    virtual void ShowKey(const std::string& key) = 0;

protected:
    ~IQuestDialog() = default;
};

} // namespace game
