/*
 * Compares two width-to-height ratios in Awake and sets the scaler's match to one extreme or the
 * other, never to a blend.
 */
#include "ui/inventory/components/CanvasMatchByAspect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace game::inventory {

void CanvasMatchByAspect::Awake() {
    auto* scaler = GetGameObject().GetComponent<platform::CanvasScaler>();
    if (!scaler) return;
    const platform::Vector2 reference = scaler->referenceResolution;
    // A zero height gives ratio 0 instead of a division by zero; equal ratios match the width.
    referenceAspect_ = reference.y != 0 ? reference.x / reference.y : 0;
    const int height = platform::Screen::height();
    screenAspect_ = height != 0 ? static_cast<float>(platform::Screen::width()) / static_cast<float>(height) : 0;
    scaler->matchWidthOrHeight = referenceAspect_ < screenAspect_ ? 1.0f : 0.0f;
}

}  // namespace game::inventory
