#pragma once
// What a location's card and model are built from: made once per location when
// its views are created, then only read. The card and the model keep the look
// it gives them; later changes reach them through UpdateState / SetAvailable.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/TimeSpan.h"

namespace platform {
class Prefab;
class Sprite;
}  // namespace platform

namespace game::worldmap {

struct ViewParameters {
    platform::Sprite* SpriteHead = nullptr;
    // The location's own map model, placed inside the model view.
    const platform::Prefab* Model = nullptr;
    std::int32_t LocationTier = 0;
    // A localisation key or a plain nickname.
    std::string LocalizeName;
    std::int32_t Complexity = 0;
    bool IsCanEnter = false;
    // Energy price of running the rest of the walk; 0 = no run offer.
    std::int32_t RunValue = 0;
    bool IsCanWalk = false;
    bool IsActiveGrove = false;
    bool IsHomeLocation = false;
    bool IsEvent = false;
    bool IsPlayer = false;
    // Time left before expiry; negative without expiry or once past it.
    platform::TimeSpan Time;
    bool IsNewLocation = false;
    std::function<void()> ClickButtonRun;
    std::function<void()> ClickButtonEnter;
    std::function<void()> ClickViewButton;
};

}  // namespace game::worldmap
