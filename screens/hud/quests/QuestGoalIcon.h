#pragma once
// A quest goal's icon on its colour's background. The icon is a catalogue
// picture by name, or an item's icon when the name is an item number; with
// no picture both images are switched off.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"

namespace game {
class IQuestInfo;
}

namespace game::hud {

class RewardIconCatalog;

class QuestGoalIcon : public platform::Behaviour {
    HF_TYPE_BODY(QuestGoalIcon)
public:
    platform::WeakRef<platform::Image> background;
    platform::WeakRef<platform::Image> icon;

    void Inject(const RewardIconCatalog* catalog) { catalog_ = catalog; }
    void Show(const IQuestInfo& quest);

private:
    const RewardIconCatalog* catalog_ = nullptr;
};
HF_TYPE(QuestGoalIcon, "Survival.UI.Quests.QuestGoalIcon", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuestGoalIcon, background, icon)

}  // namespace game::hud
