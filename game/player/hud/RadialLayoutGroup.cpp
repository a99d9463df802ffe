#include "game/player/hud/RadialLayoutGroup.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"

namespace game {

void RadialLayoutGroup::OnEnable() {
    for (platform::Transform* child : GetTransform().Children())
        if (auto* rect = child->GetGameObject().GetComponent<platform::RectTransform>()) {
            rect->anchorMin = {0.5f, 0.5f};
            rect->anchorMax = {0.5f, 0.5f};
        }
    LayoutGroup::CalculateLayoutInputHorizontal();
    Arrange();
}

void RadialLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    Arrange();
}

void RadialLayoutGroup::CalculateLayoutInputVertical() { Arrange(); }

void RadialLayoutGroup::Arrange() {
    const auto& children = RectChildren();
    const std::size_t n = children.size();
    if (n == 0) return;
    const float step = (maxAngle - minAngle) / static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i) {
        platform::RectTransform& child = *children[i];
        const float degrees = step * static_cast<float>(i) + startAngle;
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        platform::Vector2 at = startAtTopClockwise ? platform::Vector2(std::sin(a), std::cos(a))
                                                   : platform::Vector2(std::cos(a), std::sin(a));
        if (n == 1) at = {0, 0};
        child.SetAnchoredPosition(at * radius);
        platform::Transform& turned = child.GetTransform();
        turned.SetLocalRotation(platform::Quaternion::Identity());
        if (rotateChildren) {
            platform::Quaternion about = platform::Quaternion::AngleAxis(degrees, {0, 0, 1});
            if (startAtTopClockwise) about = platform::Quaternion::Inverse(about);
            turned.SetLocalRotation(platform::Quaternion::Euler(extraRotation) * about);
        }
        if (fillImages)
            if (auto* image = child.GetGameObject().GetComponent<platform::Image>()) {
                image->type = platform::Image::Type::Filled;
                image->fillOrigin = 1;
                image->SetFillAmount(1.0f / static_cast<float>(n));
            }
    }
}

} // namespace game
