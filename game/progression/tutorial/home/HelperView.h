#pragma once
// One quest helper marker: a label with the quest's goal over the object the
// player has to use (or the location's exit). It is a copy of the marker
// template, made and destroyed by the HelperController; Target is the
// transform it belongs to, held weakly (the target may go first).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Localize;
class Transform;
}

namespace game {

struct HelperEntity;

class HelperView : public platform::Behaviour {
    HF_TYPE_BODY(HelperView)
public:
    // The pop the marker makes when it appears.
    static constexpr float kPunch = 0.3f;
    static constexpr float kPunchSeconds = 3.0f;
    static constexpr int kPunchVibrato = 3;
    static constexpr float kPunchElasticity = 0.1f;

    // Scene settings: the label that shows the goal's term.
    platform::WeakRef<platform::Localize> label;

    // Sets the target and the label's term, and pops the marker.
    void Initialize(const HelperEntity& entity, platform::Transform& target);
    platform::Transform* Target() const { return target_.Get(); }

private:
    platform::WeakRef<platform::Transform> target_;
};
HF_TYPE(HelperView, "Survival.Helpers.HelperView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HelperView, label)

}  // namespace game
