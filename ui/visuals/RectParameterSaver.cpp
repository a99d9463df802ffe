/*
 * Copies position and size from and to the RectTransform, and scale through the object's
 * transform. Save has to run before the parent changes, because Load overwrites whatever the
 * change left. Without a RectTransform both do nothing.
 */
#include "ui/visuals/RectParameterSaver.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace game::visuals {

void RectParameterSaver::Save() {
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    savedPosition = rect->anchoredPosition;
    savedSize = rect->sizeDelta;
    savedScale = GetGameObject().GetTransform().LocalScale();
}

void RectParameterSaver::Load() {
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    rect->anchoredPosition = savedPosition;
    rect->sizeDelta = savedSize;
    GetGameObject().GetTransform().SetLocalScale(savedScale);
}

}  // namespace game::visuals
