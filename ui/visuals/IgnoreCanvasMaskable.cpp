/*
 * Moves one registration of the graphic between masks: a change of parent looks up the mask again,
 * while enabling and disabling add and remove the graphic at the mask held now. The search starts
 * at the parent, so a mask on the object itself is not picked. Graphic and mask are held weakly,
 * and with either gone both calls do nothing.
 */
#include "ui/visuals/IgnoreCanvasMaskable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/widgets/Mask.h"

namespace game::visuals {

void IgnoreCanvasMaskable::Awake() {
    maskableGraphic_ = GetGameObject().GetComponent<platform::Graphic>();
    OnTransformParentChanged();
}

void IgnoreCanvasMaskable::OnTransformParentChanged() {
    platform::Transform* parent = GetGameObject().GetTransform().Parent();
    platform::RectMask2D* found =
        parent ? parent->GetGameObject().GetComponentInParent<platform::RectMask2D>(true) : nullptr;
    if (found == clipMask_.Get()) return;
    // Unregister reads the old mask from clipMask_, so it has to run before the field is replaced.
    Unregister();
    clipMask_ = found;
    if (found && GetGameObject().ActiveInHierarchy()) Register();
}

void IgnoreCanvasMaskable::OnEnable() { Register(); }
void IgnoreCanvasMaskable::OnDisable() { Unregister(); }
void IgnoreCanvasMaskable::OnDestroy() { Unregister(); }

void IgnoreCanvasMaskable::Register() {
    platform::RectMask2D* mask = clipMask_.Get();
    platform::Graphic* graphic = maskableGraphic_.Get();
    if (mask && graphic) mask->AddClippable(*graphic);
}

void IgnoreCanvasMaskable::Unregister() {
    platform::RectMask2D* mask = clipMask_.Get();
    platform::Graphic* graphic = maskableGraphic_.Get();
    if (mask && graphic) mask->RemoveClippable(*graphic);
}

}  // namespace game::visuals
