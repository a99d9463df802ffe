/*
 * Finds the canvas and rectangle a graphic belongs to and decides whether a pointer can hit it.
 * The decision has two halves that must both hold: IsRaycastCandidate covers state and canvas
 * groups, and Raycast covers geometry alone.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/detail/Lookup.h"

namespace platform {

Canvas* Graphic::GetCanvas() const {
    for (Transform* t = &GetTransform(); t; t = t->Parent())
        if (Canvas* canvas = detail::ComponentOf<Canvas>(t->GetGameObject()); canvas && canvas->Enabled()) return canvas;
    return nullptr;
}

RectTransform* Graphic::GetRectTransform() const {
    return detail::ComponentOf<RectTransform>(*this);
}

bool Graphic::IsRaycastCandidate() const {
    // The climb through the canvas groups comes last, so it runs only when the graphic's own
    // checks pass.
    return raycastTarget && Enabled() && GetGameObject().ActiveInHierarchy() && !IsDestroyFlagged() &&
           CanvasGroup::AllowsRaycasts(GetGameObject());
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetRectTransform();
    // A graphic without a RectTransform is never hit.
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) return false;
    // Masks above (the canvas ends the search: masks do not reach across canvases).
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        const GameObject& go = t->GetGameObject();
        const auto* mask = detail::ComponentOf<Mask>(go);
        const auto* rectMask = detail::ComponentOf<RectMask2D>(go);
        // A disabled mask does not clip, nor does one whose object has no RectTransform.
        if ((mask && mask->Enabled()) || (rectMask && rectMask->Enabled())) {
            const auto* maskRect = detail::ComponentOf<RectTransform>(go);
            if (maskRect && !RectTransformUtility::RectangleContainsScreenPoint(*maskRect, screenPoint, eventCamera))
                return false;
        }
        // Tested after the masks, so a mask on the root canvas's own object still clips. A nested
        // canvas does not end the search.
        if (const auto* canvas = detail::ComponentOf<Canvas>(go); canvas && canvas->Enabled() && canvas->IsRootCanvas()) break;
    }
    return true;
}

}  // namespace platform
