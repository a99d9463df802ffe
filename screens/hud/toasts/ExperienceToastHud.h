#pragma once
// Experience toasts of the HUD: every gain the game announces queues
// "+N EXP", and the queue is released one text per second onto a pool of ten
// floating texts. When all ten are up the next text waits for a free one.
// It listens to the game's bus from its first frame until it is destroyed.

#include <deque>
#include <string>

#include "game/player/hud/FloatingTextMy.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/hud/toasts/ToastPool.h"

namespace framework {
class EventManager;
}

namespace game {
struct ExperienceGainedEvent;
}

namespace game::hud {

class ExperienceToastHud : public platform::Behaviour {
    HF_TYPE_BODY(ExperienceToastHud)
public:
    static constexpr float kSpacing = 1.0f;  // seconds between two toasts

    // Scene settings.
    platform::WeakRef<platform::Transform> parent;
    platform::WeakRef<FloatingTextMy> viewTemplate;

    std::size_t Queued() const { return queue_.size(); }
    const ToastPool& Pool() const { return pool_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnExperienceGained(const ExperienceGainedEvent& e);

    std::deque<std::string> queue_;
    ToastPool pool_;
    float timer_ = 0;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(ExperienceToastHud, "Survival.UI.Hud.ExperienceToastHud", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ExperienceToastHud, parent, viewTemplate)

} // namespace game::hud
