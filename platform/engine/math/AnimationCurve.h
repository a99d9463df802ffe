#pragma once
// A curve of keyframes evaluated with cubic Hermite segments: each key has a
// value and the slopes arriving (inTangent) and leaving (outTangent). An
// infinite slope holds the previous key's value up to the next key (a step).
// Outside the keys the wrap modes decide: Clamp (the default) holds the end
// values, Loop repeats, PingPong bounces.

#include <vector>

namespace platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of keys sharing a time the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends, smooth in between.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 with no keys; the only value with one.
    float Evaluate(float time) const;

    // The index of the new key, or -1 when a key already has that time. A key
    // added by time and value gets smooth tangents: the slope between its
    // neighbours, flat at the ends.
    int AddKey(float time, float value);
    int AddKey(Keyframe key);
    // Replaces key index (re-sorting); returns its new index, or index unchanged
    // when another key has the new time. Throws ArgumentError for a bad index.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const;

    WrapMode PreWrapMode() const { return preWrap_; }
    WrapMode PostWrapMode() const { return postWrap_; }
    void SetPreWrapMode(WrapMode mode) { preWrap_ = mode; }
    void SetPostWrapMode(WrapMode mode) { postWrap_ = mode; }

private:
    float WrapTime(float time) const;
    void CheckIndex(int index) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::Clamp;
    WrapMode postWrap_ = WrapMode::Clamp;
};

} // namespace platform
