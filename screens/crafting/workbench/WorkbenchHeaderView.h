#pragma once
// The workbench window's header: the bench's category name, its level, and
// its speed bonus over the base speed ("" at the base speed).

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class ICraftingCategory;
struct WorkbenchSaveData;

class WorkbenchHeaderView : public platform::Behaviour {
    HF_TYPE_BODY(WorkbenchHeaderView)
public:
    static constexpr const char* kLevelTerm = "Crafting_Popup/WorkbenchLevel_Label";
    static constexpr const char* kSpeedTerm = "Crafting_Popup/WorkbenchSpeedFactor_Label";

    // Scene data.
    platform::WeakRef<platform::Text> categoryNameText;
    platform::WeakRef<platform::Text> levelText;
    platform::WeakRef<platform::Text> speedText;

    void Refresh(const WorkbenchSaveData& saveData, const ICraftingCategory* currentCategory);

    // The bonus in whole percent, truncated: 1.25 gives 25. Worked in the factor's own
    // float precision, so that 1.15 gives 15 and not 14.
    static int SpeedBonusPercent(float speedFactor);
};
HF_TYPE(WorkbenchHeaderView, "Survival.Crafting.WorkbenchHeaderView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WorkbenchHeaderView, categoryNameText, levelText, speedText)

} // namespace game
