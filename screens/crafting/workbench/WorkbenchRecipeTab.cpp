#include "screens/crafting/workbench/WorkbenchRecipeTab.h"

#include <string>

#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "platform/runtime/Log.h"
#include "screens/crafting/workbench/WorkbenchTimeText.h"

namespace game {

namespace {
void Show(const platform::WeakRef<platform::GameObject>& object, bool on) {
    if (platform::GameObject* target = object.Get()) target->SetActive(on);
}
} // namespace

void WorkbenchRecipeTab::OnEnable() {
    if (platform::Button* button = tabButton.Get())
        button->onClick.AddListener(platform::SceneEvent<>::Listener(this, &WorkbenchRecipeTab::Press));
}

void WorkbenchRecipeTab::OnDisable() {
    if (platform::Button* button = tabButton.Get())
        button->onClick.RemoveListener(platform::SceneEvent<>::Listener(this, &WorkbenchRecipeTab::Press));
}

void WorkbenchRecipeTab::Press() { OnSelectedBlueprint(blueprint_); }

void WorkbenchRecipeTab::Initialize(const BlueprintEntity* blueprint, int workbenchLvl) {
    blueprint_ = blueprint;
    if (!blueprint) return;
    if (platform::Image* icon = iconImage.Get()) {
        const platform::Sprite* sprite = nullptr;
        if (!blueprint->ResultItems.Items.empty()) {
            try {
                sprite = blueprint->ResultItems.Items.front().item().ItemIcon();
            } catch (const std::exception& error) {
                platform::Log::Exception(error, this);
            }
        }
        icon->sprite = const_cast<platform::Sprite*>(sprite);
    }
    const int level = blueprint->Config().WorkbenchLevel;
    if (platform::Text* text = levelText.Get()) text->SetText(WorkbenchTerm(kLevelTerm, std::to_string(level)));
    Show(lockMark, workbenchLvl < level);
}

void WorkbenchRecipeTab::SetSelected(bool isSelected) { Show(unselectedLook, !isSelected); }

void WorkbenchRecipeTab::SetReadyMarker(bool isActive) { Show(readyMarker, isActive); }

} // namespace game
