#pragma once
// The header of a crafting list's category: a press folds the category's
// rows away or shows them again, turns the arrow over and makes the category
// the crafting window's current one. The arrow changes only when both of its
// sprites are set.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
class Image;
class LayoutElement;
class Sprite;
}

namespace game::inventory {

class InventoryCraftingCategory : public platform::Behaviour {
    HF_TYPE_BODY(InventoryCraftingCategory)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Image> arrow;
    platform::Sprite* collapsedSprite = nullptr;
    platform::Sprite* expandedSprite = nullptr;
    bool stretchToParent = false;
    bool expanded = true;
    // The rows the header folds.
    platform::WeakRef<platform::GameObject> content;
    std::string categoryName;

    ~InventoryCraftingCategory() override;

    void Toggle();
    platform::LayoutElement* ContentLayout() const { return contentLayout_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StretchToParent();

    platform::WeakRef<platform::LayoutElement> contentLayout_;
};
HF_TYPE(InventoryCraftingCategory, "Survival.Inventory.UI.InventoryCraftingCategory", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(InventoryCraftingCategory, button, arrow, collapsedSprite, expandedSprite, stretchToParent, expanded, content,
          categoryName)

}  // namespace game::inventory
