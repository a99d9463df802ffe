#include "game/locations/hud/indicators/ArrowIndicatorKinds.h"

namespace game {

void ArrowIndicatorCanvas::SetLook(platform::Sprite* sprite, platform::Color color) {
    if (platform::Image* image = image_.Get()) {
        image->sprite = sprite;
        image->SetColor(color);
    }
}

platform::Color ArrowIndicatorCanvas::LookColor() const {
    const platform::Image* image = image_.Get();
    return image ? image->GetColor() : platform::Color{};
}

void ArrowIndicatorCanvas::SetLookColor(platform::Color color) {
    if (platform::Image* image = image_.Get()) image->SetColor(color);
}

void ArrowIndicatorCanvas::SetLookScale(float fraction) {
    if (platform::Image* image = image_.Get()) image->GetTransform().SetLocalScale({fraction, fraction, fraction});
}

ArrowIndicatorVR::ArrowIndicatorVR(const Indicator& config, std::int32_t kind, platform::Transform& target,
                                   platform::SpriteRenderer& renderer)
    : ArrowIndicator(config, kind, target, renderer.GetGameObject()), renderer_(&renderer),
      initialScale_(renderer.GetTransform().LocalScale()) {}

void ArrowIndicatorVR::SetLook(platform::Sprite* sprite, platform::Color color) {
    if (platform::SpriteRenderer* renderer = renderer_.Get()) {
        renderer->sprite = sprite;
        renderer->color = color;
    }
}

platform::Color ArrowIndicatorVR::LookColor() const {
    const platform::SpriteRenderer* renderer = renderer_.Get();
    return renderer ? renderer->color : platform::Color{};
}

void ArrowIndicatorVR::SetLookColor(platform::Color color) {
    if (platform::SpriteRenderer* renderer = renderer_.Get()) renderer->color = color;
}

void ArrowIndicatorVR::SetLookScale(float fraction) {
    if (platform::SpriteRenderer* renderer = renderer_.Get()) renderer->GetTransform().SetLocalScale(initialScale_ * fraction);
}

} // namespace game
