#pragma once
// One level of the workbench's level list: its number, what it brings (the
// speed bonus, or the name and icon of its first result) and whether the
// workbench has reached it.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class BlueprintEntity;

class WorkbenchUpgradeLevelTab : public platform::Behaviour {
    HF_TYPE_BODY(WorkbenchUpgradeLevelTab)
public:
    static constexpr const char* kLevelTerm = "Crafting_Popup/UpgradeTabLevel_Label";
    static constexpr const char* kSpeedUpTerm = "Crafting_Popup/UpgradeTabSpeedUp_Text";

    platform::WeakRef<platform::Text> levelText;
    platform::WeakRef<platform::Text> rewardText;
    platform::WeakRef<platform::Image> iconImage;
    std::vector<platform::WeakRef<platform::GameObject>> reachedObjects;
    std::vector<platform::WeakRef<platform::GameObject>> notReachedObjects;

    void Initialize(const BlueprintEntity& currentBlueprint, int currentLevel);
    // The bonus of a speed factor in whole percent: 1.2 gives "20".
    static std::string FormatSpeedUp(float speedFactor);
};
HF_TYPE(WorkbenchUpgradeLevelTab, "Survival.Crafting.WorkbenchUpgradeLevelTab", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(WorkbenchUpgradeLevelTab, levelText, rewardText, iconImage, reachedObjects, notReachedObjects)

} // namespace game
