#include "game/locations/hud/indicators/OffScreenIndicatorCanvas.h"

#include "game/locations/hud/indicators/ArrowIndicatorKinds.h"
#include "game/locations/hud/indicators/CanvasPlacement.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace game {

void OffScreenIndicatorCanvas::Start() {
    platform::GameObject* holder = canvas.Get();
    if (!holder || !holder->GetComponent<platform::Canvas>())
        platform::Log::Error("The canvas field of the off-screen indicators needs an object with a canvas", this);
}

std::unique_ptr<ArrowIndicator> OffScreenIndicatorCanvas::Make(platform::Transform& target, int indicatorID) {
    platform::GameObject* holder = canvas.Get();
    if (!holder) return nullptr;
    const Indicator& config = configs[indicatorID];
    platform::GameObject& made = platform::GameObject::Create(target.GetGameObject().Name() + "HelpIndicator");
    auto& rect = made.AddComponent<platform::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    made.GetTransform().SetParent(&holder->GetTransform(), false);
    made.GetTransform().SetAsFirstSibling();
    made.GetTransform().SetLocalScale({1, 1, 1});
    auto& image = made.AddComponent<platform::Image>();
    image.sprite = config.offScreenSprite;
    image.raycastTarget = false;
    const auto size = static_cast<float>(indicatorSize);
    rect.SetSizeDelta({size, size});
    image.SetColor(config.offScreenColor);
    return std::make_unique<ArrowIndicatorCanvas>(config, indicatorID, target, image);
}

void OffScreenIndicatorCanvas::UpdateIndicatorPosition(ArrowIndicator& indicator, int) {
    platform::Camera* camera = platform::Camera::main();
    platform::Transform* target = indicator.Target();
    platform::GameObject* shown = indicator.Object();
    if (!camera || !target || !shown) return;
    const platform::Vector3 world = target->Position();
    const platform::Vector3 p = camera->WorldToScreenPoint(world + indicator.Config().targetOffset);
    const platform::Transform& eye = camera->GetTransform();
    const bool behind = platform::Vector3::Dot(world - eye.Position(), eye.Forward()) < 0;
    const CanvasPlacement placed = PlaceOnCanvas(p, behind, platform::Screen::width(), platform::Screen::height(), Margin());
    indicator.SetState(placed.onScreen);
    if (auto* rect = shown->GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition(placed.position);
    const float angle = indicator.DisplayedLookRotates() ? placed.towardsTarget : 90.0f;
    shown->GetTransform().SetLocalRotation(platform::Quaternion::Euler(0, 0, angle - 90));
}

} // namespace game
