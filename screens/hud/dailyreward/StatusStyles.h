#pragma once
// The looks of a daily reward cell by day status: each status style pairs one
// target with one style per status and applies the style of a status to it.
// An image style fades the image's colour over half a second (writing its
// enabled flag when the fade ends) and sets its sprite at once; an object style
// switches the object.

#include <vector>

#include "game/progression/dailyreward/DailyRewardTypes.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Image;
class Sprite;
}

namespace game::hud {

struct ImageStyle {
    static constexpr float kFadeSeconds = 0.5f;
    bool enabled = true;
    platform::Color color{1, 1, 1, 1};
    platform::Sprite* sprite = nullptr;
    void Apply(platform::Image& image) const;
};
HF_RECORD(ImageStyle, enabled, color, sprite)

struct ObjectStyle {
    bool active = true;
    void Apply(platform::GameObject& object) const { ApplyTo(object, active); }
    static void ApplyTo(platform::GameObject& object, bool active);
};
HF_RECORD(ObjectStyle, active)

template <class Target, class Style>
struct StatusStyle {
    platform::WeakRef<Target> target;
    Style Disabled, Active, Missed, Recieved;
    // Any other status leaves the target as it is.
    void Apply(RewardStatus status) const {
        Target* t = target.Get();
        if (!t) return;
        switch (status) {
            case RewardStatus::Disabled: Disabled.Apply(*t); break;
            case RewardStatus::Active: Active.Apply(*t); break;
            case RewardStatus::Missed: Missed.Apply(*t); break;
            case RewardStatus::Recieved: Recieved.Apply(*t); break;
        }
    }
};

struct ImageStatusStyle : StatusStyle<platform::Image, ImageStyle> {};
HF_RECORD(ImageStatusStyle, target, Disabled, Active, Missed, Recieved)
struct ObjectStatusStyle : StatusStyle<platform::GameObject, ObjectStyle> {};
HF_RECORD(ObjectStatusStyle, target, Disabled, Active, Missed, Recieved)

}  // namespace game::hud
