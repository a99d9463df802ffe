#pragma once
// One pooled row of the notice list: the message (and title, when it has one)
// in the notice's colour, growing to 1.3 times its size over half the notice's
// duration and shrinking back over the other half, then counting down the
// duration until the list hides it.

#include <cstdint>
#include <string>

#include "game/items/catalogue/LangDatabase.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/pools/IPoolable.h"

namespace platform {
class AnimationClip;
class Animator;
class Text;
}

namespace game::inventory {

class NoticeMessageUI : public platform::Behaviour, public general::IPoolable {
    HF_TYPE_BODY(NoticeMessageUI)
public:
    platform::WeakRef<platform::Text> title;
    platform::WeakRef<platform::Text> message;
    platform::WeakRef<platform::Text> time;
    std::string format = "{0}";
    platform::WeakRef<platform::AnimationClip> showAnimation;
    platform::WeakRef<platform::AnimationClip> hideAnimation;
    // Seconds left before the list hides the row.
    float remaining = 4;
    // Unix milliseconds of the notice.
    std::int64_t dateTime = 0;
    bool hiding = false;

    void Awake() override;
    void Repaint(const InventoryNoticeMessage& notice);
    void Hide();
    void ResetStateForPool() override { hiding = false; }
    // The hide clip's length in seconds (0 without one).
    float HideLength() const;

private:
    platform::WeakRef<platform::Animator> animator_;
};
HF_TYPE(NoticeMessageUI, "Tessary.Inventory.UI.NoticeMessageUI", HF_BASES(platform::Behaviour))
HF_RECORD(NoticeMessageUI, title, message, time, format, showAnimation, hideAnimation, remaining)

}  // namespace game::inventory
