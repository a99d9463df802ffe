/*
 * Colours a new number by comparing it with the last settled one, then lets Update run the scale
 * pop on the game clock. SetAnimatedText starts the pop, and Update ends it by restoring the
 * colour and scale and making last_ the settled value.
 */
#include "ui/inventory/components/AnimatedValueText.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game::inventory {
namespace {

// Succeeds only if the whole text is a number, so "12%" fails, though `out` may have been written
// by then. The plus sign is skipped by hand because from_chars doesn't accept one.
bool ParseFloat(const std::string& value, float& out) {
    const char* begin = value.data();
    const char* end = begin + value.size();
    while (begin != end && *begin == ' ') ++begin;
    if (begin != end && *begin == '+') ++begin;
    const auto [at, error] = std::from_chars(begin, end, out);
    return error == std::errc() && at == end && begin != end;
}

}  // namespace

void AnimatedValueText::SetAnimatedText(const std::string& value) {
    if (!numericMode) {
        SetText(value);
        return;
    }
    float parsed = 0;
    if (ParseFloat(value, parsed)) {
        // settled_ stays put during a pop: from 10, a 15 and then a 12 both show in the rise
        // colour.
        SetColor(parsed > settled_ ? riseColor : parsed < settled_ ? fallColor : normalColor);
        last_ = parsed;
    } else {
        SetColor(normalColor);
    }
    // The same text again doesn't restart the pop.
    if (value == GetText()) return;
    SetText(value);
    popStart_ = platform::Time::time();
    popping_ = true;
}

void AnimatedValueText::Update() {
    if (!popping_) return;
    const float duration = popDuration > 0 ? popDuration : 0.0f;
    // A duration of zero or less gives t = 1, so the label settles at the next Update.
    const float t = duration > 0 ? std::clamp((platform::Time::time() - popStart_) / duration, 0.0f, 1.0f) : 1.0f;
    platform::Transform& transform = GetGameObject().GetTransform();
    if (t >= 1) {
        SetColor(normalColor);
        transform.SetLocalScale({1, 1, 1});
        popping_ = false;
        settled_ = last_;
        return;
    }
    const float a = 2 * popAmplitude * t;
    // A straight rise and fall: with amplitude 0.6 the scale is 1.3 at t = 0.25, 1.6 at 0.5 and
    // 1.3 again at 0.75.
    const float scale = a <= popAmplitude ? 1 + a : 1 + 2 * popAmplitude - a;
    transform.SetLocalScale({scale, scale, scale});
}

}  // namespace game::inventory
