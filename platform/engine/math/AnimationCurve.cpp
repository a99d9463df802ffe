/*
 * Stores keyframes sorted by time with no two sharing a time, and interpolates between them. The
 * constructor and AddKey establish that order, and Evaluate depends on it for its binary search
 * and for a non-zero segment length. Evaluate first maps the time into the key range through
 * WrapTime, then blends the two surrounding keys. Edits can shift the indices of later keys.
 */
#include "platform/engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/runtime/Errors.h"

namespace platform {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The sort must be stable: unique keeps the first of equal times, which is then the first one
    // given.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
    keys_.erase(std::unique(keys_.begin(), keys_.end(),
                            [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
                keys_.end());
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    // The slope goes on the two sides that face each other, which makes the cubic a straight line.
    // From (0, 0) to (2, 4) it is 2. Equal times returned earlier, so this never divides by zero.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

// Needs at least one key. Times within the range, ends included, pass unchanged. With keys from 0
// to 2, time 2.5 becomes 0.5 under Loop and 1.5 under PingPong.
float AnimationCurve::WrapTime(float time) const {
    float start = keys_.front().time;
    float end = keys_.back().time;
    float length = end - start;
    WrapMode mode = time < start ? preWrap_ : (time > end ? postWrap_ : WrapMode::Clamp);
    switch (mode) {
    case WrapMode::Loop: return start + Mathf::Repeat(time - start, length);
    case WrapMode::PingPong: return start + Mathf::PingPong(time - start, length);
    case WrapMode::Clamp: break;
    }
    return Mathf::Clamp(time, start, end);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    time = WrapTime(time);
    // Finds the first key strictly later, so a time exactly on a key starts that key's segment,
    // and the last key's time yields end().
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys_.end()) return keys_.back().value;
    if (next == keys_.begin()) return keys_.front().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Has to come before the blend, where an infinite slope would give infinity or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Slopes are per unit of time, so dt scales them to the segment. For the line from (0, 0) to
    // (2, 4) at time 1: 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto position = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
    if (position != keys_.end() && position->time == key.time) return -1;
    return static_cast<int>(keys_.insert(position, key) - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    if (index < 0) return index;
    // Only a key with neighbours on both sides gets a slope; the neighbours' own tangents stay as
    // they were. Adding (1, 3) between (0, 0) and (2, 4) gives 2.
    if (index > 0 && index + 1 < Length()) {
        const Keyframe& before = keys_[static_cast<std::size_t>(index - 1)];
        const Keyframe& after = keys_[static_cast<std::size_t>(index + 1)];
        float slope = (after.value - before.value) / (after.time - before.time);
        keys_[static_cast<std::size_t>(index)].inTangent = slope;
        keys_[static_cast<std::size_t>(index)].outTangent = slope;
    }
    return index;
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    CheckIndex(index);
    // Checked before the erase, so a clash leaves the curve unchanged. With times 0, 1, 2, moving
    // key 0 to 1.5 returns 1.
    for (int i = 0; i < Length(); ++i)
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return index;
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    keys_.erase(keys_.begin() + index);
}

// The reference is invalidated when keys are added or removed.
const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return keys_[static_cast<std::size_t>(index)];
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length())
        throw ArgumentError("Index " + std::to_string(index) + " is out of range of the curve's keys");
}

} // namespace platform
