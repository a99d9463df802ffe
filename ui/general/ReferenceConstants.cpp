/*
 * Turns an enumeration value into its reference key by using the value as an index into a fixed
 * table, so the order of the entries has to match the numbers in the header. An entry with a {0}
 * placeholder is returned as it stands, with nothing filled in.
 */
#include "ui/general/ReferenceConstants.h"

#include <array>

namespace game::general {
namespace {

// Indexed by the enumeration's value.
constexpr std::array<std::string_view, 25> kKeys{
    "",
    "Craft/CraftButton",
    "Craft/ResourcesPrice",
    "Craft/Receipt_StoneAxe",
    "Mail",
    "GlobalMap/LocationView/EnterButton_MilitaryCamp",
    "GlobalMap/LocationView_MilitaryCamp",
    "/RunButton",
    "HUD/AttackButton",
    "HUD/CraftButton",
    "HUD/MovementStick",
    "HUD/ShopButton",
    "Mail/FirstMailSlotTakeButton",
    "Mail/MailItem_",
    "GlobalMap/LocationInfoWindow/RunButton_MilitaryCamp",
    "Shop/MailButton",
    "Craft/Receipt_",
    "GlobalMap/",
    "GlobalMap/{0}/EnterButton",
    "/WalkButton",
    "/DriveButton",
    "HUD/QuestsButton",
    "Quests/DailyQuestsButton",
    "DailyQuests/FirstTaskButton",
    "DailyQuests/FirstRewardButton",
};

}  // namespace

std::optional<std::string_view> ReferenceConstantsExtensions::ToKey(ReferenceConstants value) {
    const auto index = static_cast<std::int32_t>(value);
    // Both ends are tested before indexing: 24 gives the last key, while 25 and -1 give nullopt.
    if (index < 0 || index >= static_cast<std::int32_t>(kKeys.size())) return std::nullopt;
    return kKeys[static_cast<std::size_t>(index)];
}

}  // namespace game::general
