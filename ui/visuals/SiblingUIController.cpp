/*
 * Gathers the handlers afresh on each change of children, then calls them in turn; the image
 * handler picks its sprite by whether its own object has sibling index 0.
 */
#include "ui/visuals/SiblingUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Image.h"

namespace game::visuals {

void SiblingUIController::OnTransformChildrenChanged() {
    handlers_ = GetGameObject().GetComponentsInChildren<ISiblingHandler>(false);
    for (ISiblingHandler* handler : handlers_) handler->OnSiblingsChanged();
}

void FirstSiblingImageComponent::OnSiblingsChanged() {
    if (platform::Image* target = image.Get())
        target->sprite = GetGameObject().GetTransform().GetSiblingIndex() == 0 ? firstSprite : otherSprite;
}

}  // namespace game::visuals
