/*
 * Writes the local scale on Awake in both cases, so a scale placed on the object is replaced on
 * ordinary screens too.
 */
#include "ui/screenshape/WindowScale.h"

#include "platform/engine/Transform.h"
#include "ui/screenshape/AspectRatio.h"

namespace game::screenshape {

void WindowScale::Awake() {
    const float s = AspectRatio::IsTallScreen() ? tallScreenScale : 1.0f;
    GetTransform().SetLocalScale(platform::Vector3(s, s, 1));
}

}  // namespace game::screenshape
