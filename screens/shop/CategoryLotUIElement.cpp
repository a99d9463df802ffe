/*
 * Switches a lot cell's marker on when the category name matches exactly, off otherwise.
 */
#include "screens/shop/CategoryLotUIElement.h"

#include "platform/engine/GameObject.h"

namespace game::shop {

void CategoryLotUIElement::Initialize(const CategoryConfig& config) {
    if (platform::GameObject* m = marker.Get()) m->SetActive(config.Name == category);
}

}  // namespace game::shop
