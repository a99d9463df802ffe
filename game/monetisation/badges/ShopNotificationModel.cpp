#include "game/monetisation/badges/ShopNotificationModel.h"

#include <utility>

namespace game {

ShopTabData& ShopNotificationModel::GetTab(const std::string& name) {
    for (ShopTabData& tab : data_.ListTabData)
        if (tab.Name == name) return tab;
    data_.ListTabData.push_back({name, TypeOf(name), 0, 0});
    return data_.ListTabData.back();
}

NotificationType ShopNotificationModel::TypeOf(const std::string& category) {
    static const std::pair<const char*, NotificationType> kTypes[] = {
        {"Best", NotificationType::Shop_Best},           {"Equipment", NotificationType::Shop_Equipment},
        {"Medicines", NotificationType::Shop_Medicines}, {"Coins", NotificationType::Shop_Coins},
        {"Build", NotificationType::Shop_Build},         {"Transport", NotificationType::Shop_Transport},
        {"XP", NotificationType::Shop_XP},
    };
    for (const auto& [name, type] : kTypes)
        if (category == name) return type;
    return NotificationType::None;
}

} // namespace game
