#pragma once
// What the start scene's recovery from an interrupted death needs of the quest
// slots: starting the active quest over. The scene's quest-slot manager serves
// it while it lives; elsewhere Current() is null.

#include "game/core/ServedInterface.h"

namespace game {

class IQuestSlotReset {
public:
    static IQuestSlotReset* Current() { return ServedInterface<IQuestSlotReset>::Current(); }

    virtual void ResetActiveQuestIfDone() = 0;

protected:
    ~IQuestSlotReset() = default;
    static void Serve(platform::Object* server) { ServedInterface<IQuestSlotReset>::Serve(server); }
};

} // namespace game
