#pragma once
// A prop the home tutorial puts out for one main-plot quest (the van to loot,
// the logs and stones by the spawn point). It stands while that quest is
// unfinished and is gone on every visit after it is done, so the home does not
// hand out the tutorial's loot again and again. Put it first on its object: it
// decides on wake, before the object's other parts fill or register anything.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class TutorialQuestProp : public platform::Behaviour {
    HF_TYPE_BODY(TutorialQuestProp)
public:
    // Scene setting: the main-plot quest the prop serves.
    std::int64_t questId = 0;

    // Whether the prop still has a quest to serve.
    bool Wanted() const;

protected:
    void Awake() override;
};
HF_TYPE(TutorialQuestProp, "Survival.Tutorial.TutorialQuestProp", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TutorialQuestProp, questId)

}  // namespace game
