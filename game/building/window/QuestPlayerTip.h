#pragma once
// A quest's pointer on a UI object: while the companion's quest in progress is
// the tip's quest, the object shows an arrow at `angle` degrees that leads the
// player to it. Only one tip runs at a time; a second stays quiet until the
// first has gone. The building window adds one to its floor entries.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class QuestPlayerTip : public platform::Behaviour {
    HF_TYPE_BODY(QuestPlayerTip)
public:
    std::int32_t questId = 0;
    float angle = 0.0f;

    // Starts the tip when the companion's quest in progress is `questId` and no
    // other tip is running; answers whether this tip now runs.
    bool TryShowTip();
    bool IsShowingTip() const { return showing_; }

protected:
    void OnDestroy() override;

private:
    bool showing_ = false;
    static platform::WeakRef<QuestPlayerTip> running_;
};
HF_TYPE(QuestPlayerTip, "Survival.Quests.QuestPlayerTip", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestPlayerTip, questId, angle)

} // namespace game
