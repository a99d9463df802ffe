#include "screens/shop/CategoryLayoutElement.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game::shop {

bool CategoryLayoutElement::IsActive() const { return GetGameObject().ActiveInHierarchy(); }

platform::RectTransform* CategoryLayoutElement::Root() const {
    if (platform::RectTransform* r = root.Get()) return r;
    return GetComponent<platform::RectTransform>();
}

// Cells go straight into the section when no separate content is set.
platform::RectTransform* CategoryLayoutElement::Content() const {
    if (platform::RectTransform* c = content.Get()) return c;
    return Root();
}

}  // namespace game::shop
