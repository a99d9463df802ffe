#pragma once
// The two drawn kinds of indicator: an image on a screen canvas, and a sprite
// renderer on the disc in front of the camera.

#include "game/locations/hud/indicators/ArrowIndicator.h"
#include "platform/engine/Renderer.h"
#include "platform/ui/widgets/Image.h"

namespace game {

class ArrowIndicatorCanvas : public ArrowIndicator {
public:
    ArrowIndicatorCanvas(const Indicator& config, std::int32_t kind, platform::Transform& target, platform::Image& image)
        : ArrowIndicator(config, kind, target, image.GetGameObject()), image_(&image) {}

    void SetLook(platform::Sprite* sprite, platform::Color color) override;
    platform::Color LookColor() const override;
    void SetLookColor(platform::Color color) override;
    void SetLookScale(float fraction) override;

private:
    platform::WeakRef<platform::Image> image_;
};

class ArrowIndicatorVR : public ArrowIndicator {
public:
    ArrowIndicatorVR(const Indicator& config, std::int32_t kind, platform::Transform& target,
                     platform::SpriteRenderer& renderer);

    void SetLook(platform::Sprite* sprite, platform::Color color) override;
    platform::Color LookColor() const override;
    void SetLookColor(platform::Color color) override;
    void SetLookScale(float fraction) override;

private:
    platform::WeakRef<platform::SpriteRenderer> renderer_;
    platform::Vector3 initialScale_;
};

} // namespace game
