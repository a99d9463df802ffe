#pragma once
// Tweens and callbacks on one timeline. A sequence owns the tweens put into it
// (they leave the manager's list): Append places one after the current end,
// Join at the start of the last one placed, Insert at a given time;
// AppendInterval moves the end on, AppendCallback calls at the end. A child
// reads its start value when the timeline first reaches it. Sequences are
// linear unless SetEase says otherwise.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

class Sequence final : public Tween {
    HF_TYPE_BODY(Sequence)
public:
    Sequence();
    ~Sequence() override;

    // Throws ArgumentError when tween is in a sequence already, or is this one.
    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float time, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    // Where a child starts on the timeline; negative when it is not a child.
    float StartOf(const Tween& tween) const;
    // Kills the playing children (at any depth) whose target is target, the
    // sequence itself playing on; the count killed.
    int KillChildrenOf(const Object* target, bool complete);

protected:
    void Apply(float t, int loop) override;

private:
    struct Child {
        float start;
        std::unique_ptr<Tween> tween;
    };
    struct Callback {
        float time;
        std::function<void()> call;
    };

    void Place(float start, Tween& tween);

    std::vector<Child> children_;
    std::vector<Callback> callbacks_;
    float end_ = 0;
    float lastStart_ = 0;
    std::size_t nextCallback_ = 0;  // the first callback of this loop not yet called
    int loop_ = -1;
};

HF_TYPE(Sequence, "Platform.Tween.Sequence", HF_BASES(Tween), .module = "Platform", .creatable = false)

}  // namespace platform
