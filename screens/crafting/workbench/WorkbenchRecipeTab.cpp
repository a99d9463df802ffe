/*
 * Paints one recipe tab from a blueprint and passes a press on its button to the listeners of
 * OnSelectedBlueprint. Initialize keeps the blueprint that Press sends later, so a press before
 * the first Initialize raises null. The button is wired from OnEnable to OnDisable. The selected
 * look and the ready marker are set on their own, and Initialize leaves both as they were.
 */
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
    // A null blueprint is stored, but icon, texts and lock keep what the last recipe painted.
    if (!blueprint) return;
    const platform::Sprite* sprite = nullptr;
    std::string name;
    if (!blueprint->ResultItems.Items.empty()) {
        // A throw is logged and the rest of the tab is still painted: without a sprite the name
        // label shows, empty if no name was read.
        try {
            const IItemBase& result = blueprint->ResultItems.Items.front().item();
            sprite = result.ItemIcon();
            name = result.NameLocalize();
        } catch (const std::exception& error) {
            platform::Log::Exception(error, this);
        }
    }
    // A sprite-less image would paint a plain white square: a result without
    // an icon is named instead.
    if (platform::Image* icon = iconImage.Get()) {
        icon->sprite = const_cast<platform::Sprite*>(sprite);
        icon->GetGameObject().SetActive(sprite != nullptr);
    }
    if (platform::Text* label = nameText.Get()) {
        label->SetText(sprite ? std::string() : name);
        label->GetGameObject().SetActive(sprite == nullptr);
    }
    const int level = blueprint->Config().WorkbenchLevel;
    if (platform::Text* text = levelText.Get()) text->SetText(WorkbenchTerm(kLevelTerm, std::to_string(level)));
    // Strictly below: a recipe of level 3 is locked at workbench level 2 and open at 3.
    Show(lockMark, workbenchLvl < level);
}

void WorkbenchRecipeTab::SetSelected(bool isSelected) { Show(unselectedLook, !isSelected); }

void WorkbenchRecipeTab::SetReadyMarker(bool isActive) { Show(readyMarker, isActive); }

} // namespace game
