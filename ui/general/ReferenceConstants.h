#pragma once
// The fixed reference keys of tutorial targets. Tutorial rows name the element
// a hint points at by its key; controls carry it on a ReferenceUIComponent.
// Code that marks elements at run time appends an id to some of these keys
// (MailItem + the item's name, DynamicReceiptKey + a blueprint's key, ...).

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/codec/EnumNames.h"

namespace game::general {

enum class ReferenceConstants : std::int32_t {
    None = 0,
    CraftButton = 1,
    ResourcesPrice = 2,
    StoneAxeReceipt = 3,
    Mail = 4,
    data3 = 5,
    data4 = 6,
    LocationRunButton = 7,
    AttackButton = 8,
    HUDCraftButton = 9,
    HUDMovementStick = 10,
    HUDShopButton = 11,
    FirstMailSlotTakeButton = 12,
    MailItem = 13,
    RunButton_MilitaryCamp = 14,
    MailButton = 15,
    DynamicReceiptKey = 16,
    GlobalMap = 17,
    GlobalMapEnterButton = 18,
    LocationWalkButton = 19,
    LocationDriveButton = 20,
    QuestsButton = 21,
    DailyQuestsButton = 22,
    FirstTaskButton = 23,
    FirstRewardButton = 24,
};
HF_ENUM(ReferenceConstants, None, CraftButton, ResourcesPrice, StoneAxeReceipt, Mail, data3, data4, LocationRunButton,
        AttackButton, HUDCraftButton, HUDMovementStick, HUDShopButton, FirstMailSlotTakeButton, MailItem,
        RunButton_MilitaryCamp, MailButton, DynamicReceiptKey, GlobalMap, GlobalMapEnterButton, LocationWalkButton,
        LocationDriveButton, QuestsButton, DailyQuestsButton, FirstTaskButton, FirstRewardButton)

struct ReferenceConstantsExtensions {
    // The key of a value; None gives the empty key, a value outside the
    // enumeration none.
    static std::optional<std::string_view> ToKey(ReferenceConstants value);
};

// The name the other features use for the same look-up.
using TutorialKeyNames = ReferenceConstantsExtensions;

}  // namespace game::general
