#pragma once
// Gain texts of the HUD: each item notice the game announces queues its
// message ("+N message" when it carries a count, with the notice's icon), and
// the queue is released one text every half second onto a pool of ten
// floating texts. It listens to the game's bus from its first frame until it
// is destroyed.

#include <deque>

#include "game/player/hud/FloatingTextMy.h"
#include "game/player/hud/FloatingTextParameters.h"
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
struct ItemNoticeEvent;
}

namespace game::hud {

class FloatingTextsUIController : public platform::Behaviour {
    HF_TYPE_BODY(FloatingTextsUIController)
public:
    static constexpr float kSpacing = 0.5f;

    // Scene settings.
    platform::WeakRef<FloatingTextMy> viewTemplate;
    platform::WeakRef<platform::Transform> parent;

    std::size_t Queued() const { return queue_.size(); }
    const ToastPool& Pool() const { return pool_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnItemNotice(const ItemNoticeEvent& e);

    std::deque<FloatingTextParameters> queue_;
    ToastPool pool_;
    float timer_ = 0;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(FloatingTextsUIController, "Survival.UI.Hud.FloatingTextsUIController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(FloatingTextsUIController, viewTemplate, parent)

} // namespace game::hud
