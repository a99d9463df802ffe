#pragma once
// What the shop window shows of each shop category: the tab's icon, the
// templates of the category's section and tab, and the badge kind of the tab.
// The collection is a data asset ("Scripts.Shop.View.CategoryAssetsCollection")
// looked up by CategoryConfig::Name. Fields: "Categories": [{"Name",
// "TabIcon" (sprite path), "SectionTemplate", "TabTemplate" (prefab paths),
// "Notification" (a NotificationType number)}]. A path that names nothing is
// logged with the category and read as none.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/events/NotificationSetEvent.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Prefab;
class Sprite;
}  // namespace platform

namespace game {

class CategoryData {
public:
    CategoryData() = default;
    CategoryData(std::string name, const platform::Sprite* icon, const platform::Prefab* section,
                 const platform::Prefab* tab, NotificationType notification)
        : name_(std::move(name)), icon_(icon), section_(section), tab_(tab), notification_(notification) {}

    const std::string& Name() const { return name_; }
    const platform::Sprite* TabIcon() const { return icon_; }
    const platform::Prefab* SectionTemplate() const { return section_; }
    const platform::Prefab* TabTemplate() const { return tab_; }
    NotificationType Notification() const { return notification_; }

private:
    std::string name_;
    const platform::Sprite* icon_ = nullptr;
    const platform::Prefab* section_ = nullptr;
    const platform::Prefab* tab_ = nullptr;
    NotificationType notification_ = NotificationType::None;
};

class CategoryAssetsCollection : public platform::DataAsset {
    HF_TYPE_BODY(CategoryAssetsCollection)
public:
    std::vector<CategoryData> Categories;

    // The entry of that category name, else none.
    const CategoryData* Find(std::string_view name) const;

    static void RegisterAssetType();
};
HF_TYPE(CategoryAssetsCollection, "Scripts.Shop.View.CategoryAssetsCollection", HF_BASES(platform::DataAsset),
        .module = "Game")

}  // namespace game
