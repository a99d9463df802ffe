#pragma once
// The HUD badge that counts the player's running NPC quests: it shows the
// count of the scene's quest slots when it starts and follows every change
// they announce; below one the badge is hidden.

#include <string>

#include "game/core/manager/GameManagerSections.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class QuestCounterView : public platform::Behaviour, public IBadgeCounter {
    HF_TYPE_BODY(QuestCounterView)
public:
    // The badge's image, shown behind the number.
    platform::WeakRef<platform::Image> badge;
    platform::WeakRef<platform::Text> counter;

    void SetText(const std::string& text) override;
    void SetParentColour(float r, float g, float b, float a) override;
    // Shows the slots' current count (nothing without slots in the scene).
    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    platform::Connection countChanged_;
};
HF_TYPE(QuestCounterView, "Survival.Quests.QuestCounterView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestCounterView, badge, counter)

} // namespace game
