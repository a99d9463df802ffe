#pragma once
// One line of the radio's list: a title and a message put through the line's
// format and the message's parameters, and for the trader's message the items
// that the trader wants today, each in an icon slot with its count (shown
// from 2 units up). A line with the framed background (2) shows the
// background sprite and moves both texts 60 units right.

#include <cstdint>
#include <string>
#include <vector>

#include "game/progression/radio/DialogNoticeMessage.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Sprite.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "ui/general/pools/IPoolable.h"

namespace game::radio {

class TraderItemUI : public platform::Behaviour, public general::IPoolable {
    HF_TYPE_BODY(TraderItemUI)
public:
    static constexpr float kFramedShift = 60;
    static constexpr std::int32_t kFramedBackground = 2;
    static constexpr const char* kTraderCategory = "Trader";

    platform::WeakRef<platform::Text> titleText;
    platform::WeakRef<platform::Text> messageText;
    std::vector<platform::WeakRef<inventory::ItemCollectionSlotUI>> iconSlots;
    std::string format = "{0}";
    std::string showClip;
    std::string hideClip;
    platform::Sprite* backgroundSprite = nullptr;
    platform::Color titleColor{1, 1, 1, 1};
    platform::WeakRef<platform::Animator> animator;

    void Repaint(const DialogNoticeMessage& message, std::int32_t bg);
    // A slot's count text: the amount from 2 units up, else nothing.
    static std::string CountText(std::uint32_t amount) { return amount >= 2 ? std::to_string(amount) : std::string(); }
    // The required rows of today's trader offer, one per icon slot.
    void ShowTraderItems();
    void Hide();
    bool Hiding() const { return hiding_; }
    void ResetStateForPool() override { hiding_ = false; }

protected:
    void Awake() override;

private:
    bool hiding_ = false;
};
HF_TYPE(TraderItemUI, "Survival.Radio.TraderItemUI", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TraderItemUI, titleText, messageText, iconSlots, format, showClip, hideClip, backgroundSprite, titleColor,
          animator)

}  // namespace game::radio
