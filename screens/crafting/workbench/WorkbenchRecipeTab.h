#pragma once
// One tab of the workbench's recipe strip: the icon of its blueprint's first
// result (its name where the item has no icon), the level it needs, a lock while the workbench is below that level,
// the unselected look and the marker of the recipe whose results wait. A press
// raises OnSelectedBlueprint with its blueprint.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

class BlueprintEntity;

class WorkbenchRecipeTab : public platform::Behaviour {
    HF_TYPE_BODY(WorkbenchRecipeTab)
public:
    static constexpr const char* kLevelTerm = "Crafting_Popup/TabLevel_Label";

    platform::WeakRef<platform::Button> tabButton;
    platform::WeakRef<platform::Text> levelText;
    platform::WeakRef<platform::Image> iconImage;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::GameObject> lockMark;
    platform::WeakRef<platform::GameObject> unselectedLook;
    platform::WeakRef<platform::GameObject> readyMarker;

    platform::Event<const BlueprintEntity*> OnSelectedBlueprint;

    const BlueprintEntity* CurrentBlueprint() const { return blueprint_; }
    void Initialize(const BlueprintEntity* blueprint, int workbenchLvl);
    void SetSelected(bool isSelected);
    void SetReadyMarker(bool isActive);
    void Press();

    void OnEnable() override;
    void OnDisable() override;

private:
    const BlueprintEntity* blueprint_ = nullptr;
};
HF_TYPE(WorkbenchRecipeTab, "Survival.Crafting.WorkbenchRecipeTab", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WorkbenchRecipeTab, tabButton, levelText, iconImage, nameText, lockMark, unselectedLook, readyMarker)

} // namespace game
