#pragma once
// One target's indicator: which look it shows (on screen or at the border) and
// the two-half swap between looks. The canvas kind draws an image, the sprite
// kind a sprite renderer; the state and the transition are shared.

#include <cstdint>

#include "game/locations/hud/indicators/IndicatorConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ArrowIndicator {
public:
    ArrowIndicator(const Indicator& config, std::int32_t kind, platform::Transform& target, platform::GameObject& object);
    virtual ~ArrowIndicator() = default;

    virtual bool OnScreen() const { return displayedOnScreen_; }
    virtual void SetState(bool onScreen);
    virtual void UpdateTransition();

    const Indicator& Config() const { return config_; }
    std::int32_t Kind() const { return kind_; }
    platform::Transform* Target() const { return target_.Get(); }
    platform::GameObject* Object() const { return object_.Get(); }
    bool RequestedOnScreen() const { return requestedOnScreen_; }
    bool InTransition() const { return toOnScreen_ || toOffScreen_; }
    // Whether the look now shown points at the target.
    bool DisplayedLookRotates() const;

    // The drawn look, by kind.
    virtual void SetLook(platform::Sprite* sprite, platform::Color color) = 0;
    virtual platform::Color LookColor() const = 0;
    virtual void SetLookColor(platform::Color color) = 0;
    // Scale 0..1 of the kind's full size.
    virtual void SetLookScale(float fraction) = 0;

protected:
    platform::Sprite* Sprite(bool onScreen) const {
        return onScreen ? config_.onScreenSprite : config_.offScreenSprite;
    }
    platform::Color LookColorOf(bool onScreen) const {
        return onScreen ? config_.onScreenColor : config_.offScreenColor;
    }
    void Settle();

    Indicator config_;
    std::int32_t kind_;
    platform::WeakRef<platform::Transform> target_;
    platform::WeakRef<platform::GameObject> object_;
    bool displayedOnScreen_ = false;
    bool requestedOnScreen_ = false;
    bool toOnScreen_ = false;
    bool toOffScreen_ = false;
    bool switched_ = false;
    float transitionStart_ = 0;
};

} // namespace game
