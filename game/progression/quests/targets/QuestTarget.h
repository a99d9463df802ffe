#pragma once
// Marks its object as a quest target under each of its keys while it is
// enabled; switching the object off stops it being a target.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class QuestTargetController;

class QuestTarget : public platform::Behaviour {
    HF_TYPE_BODY(QuestTarget)
public:
    std::vector<std::string> keys;

    QuestTargetController* _controller() const;
    // Marks this object under every key on the instance (QuestTargetController::Inject calls it
    // for a marker that was enabled before the instance existed).
    void Join(QuestTargetController& controller);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
HF_TYPE(QuestTarget, "Survival.Quests.QuestTarget", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestTarget, keys)

}  // namespace game
