/*
 * Paints one notice into a row and plays the row's show and hide clips. Repaint sets the
 * countdown, fills the title, message and time labels and starts the pulse of the message; the
 * list that owns the row lowers the countdown and calls Hide when it runs out. The hiding flag
 * then stays set until the pool resets the row.
 */
#include "screens/inventory/dialogs/NoticeMessageUI.h"

#include <exception>
#include <span>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {
namespace {

// The row's format around the localised text, then the notice's parameters.
std::string Fill(const std::string& format, const std::string& text, const std::vector<std::string>& parameters) {
    // Two passes: format "[{0}]" with text "Got {0}" gives "[Got {0}]", and the parameter "Sword"
    // then makes it "[Got Sword]".
    const std::string framed = platform::Format(format, text);
    std::vector<platform::FormatArg> args(parameters.begin(), parameters.end());
    return platform::FormatArgs(framed, std::span<const platform::FormatArg>(args.data(), args.size()));
}

void Show(platform::Text* label, bool on) {
    if (label && label->GetGameObject().ActiveSelf() != on) label->GetGameObject().SetActive(on);
}

}  // namespace

void NoticeMessageUI::Awake() {
    animator_ = GetGameObject().GetComponent<platform::Animator>();
    if (platform::AnimationClip* clip = showAnimation.Get())
        if (platform::Animator* anim = animator_.Get()) anim->Play(platform::AnimatorId(clip->Name()));
}

void NoticeMessageUI::Repaint(const InventoryNoticeMessage& notice) {
    const int seconds = static_cast<int>(notice.duration);
    remaining = static_cast<float>(seconds);
    dateTime = notice.time;
    // The countdown is set before this block, so a row whose text fails to format is logged and
    // still times out.
    try {
        if (platform::Text* titleLabel = title.Get()) {
            const std::string text = notice.title();
            // Set both ways, because a reused row may have had its title label switched off by a
            // notice without one.
            Show(titleLabel, !text.empty());
            if (!text.empty()) {
                titleLabel->SetText(Fill(format, text, notice.lastParameters()));
                titleLabel->SetColor(notice.color);
            }
        }
        if (platform::Text* messageLabel = message.Get()) {
            messageLabel->SetText(Fill(format, notice.message(), notice.lastParameters()));
            messageLabel->SetColor(notice.color);
            platform::Transform& grown = messageLabel->GetTransform();
            // A reused row may still be scaling for its last notice; that tween is stopped and the
            // size put back to 1 before the new one starts.
            platform::Tweens::Kill(&grown);
            grown.SetLocalScale(platform::Vector3::One());
            // Integer division: 5 seconds give 2 to grow and 2 to shrink.
            const float half = static_cast<float>(seconds / 2);
            // The completion runs later, when the row may be gone, so it holds the transform
            // weakly.
            platform::WeakRef<platform::Transform> weak(&grown);
            platform::Tweens::Scale(grown, platform::Vector3(1.3f, 1.3f, 1), half).OnComplete([weak, half] {
                if (platform::Transform* back = weak.Get()) platform::Tweens::Scale(*back, platform::Vector3::One(), half);
            });
        }
        if (platform::Text* timeLabel = time.Get()) {
            timeLabel->SetText(platform::FromUnixMilliseconds(dateTime).ToString("HH:mm"));
            timeLabel->SetColor(notice.color);
        }
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
    }
}

void NoticeMessageUI::Hide() {
    // The list calls this on every update once the time is up; without the guard the clip would
    // start again each frame.
    if (hiding) return;
    hiding = true;
    if (platform::AnimationClip* clip = hideAnimation.Get())
        if (platform::Animator* anim = animator_.Get()) anim->Play(platform::AnimatorId(clip->Name()));
}

float NoticeMessageUI::HideLength() const {
    const platform::AnimationClip* clip = hideAnimation.Get();
    return clip ? clip->length : 0.0f;
}

}  // namespace game::inventory
