#pragma once
// Which items a tapped site can give: the rows of AutoGatherAllItemsConfig of
// the last tapped site, looked up once per site and cached for the
// controller's life (a site without rows is cached as none). The list's open
// and close buttons switch its visibility through VisibilityChanged.
//
// Lives on the map's controller host. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/controllers/SceneController.h"
#include "game/map/autogather/AutoGatherAllItemsModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class RectTransform;
class Sprite;
}

namespace game {

class IItemBase;
class LocationEntity;
class MapController;

class AutoGatherAllItemsController : public framework::SceneController<AutoGatherAllItemsModel> {
    HF_TYPE_BODY(AutoGatherAllItemsController)
public:
    using Rows = std::vector<AutoGatherAllItemsConfig>;

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;

    // The last tapped site's rows, or null.
    const Rows* Items() const { return items_; }
    bool HasItems() const { return items_ && !items_->empty(); }
    void SetVisible(bool visible) { VisibilityChanged.Invoke(visible); }
    // The item's icon; null for an item the catalogue lacks.
    const platform::Sprite* GetIcon(std::int32_t itemId) const;
    // The item's definition; null for an item the catalogue lacks.
    const IItemBase* GetItem(std::int32_t itemId) const;
    void ShowItemInfo(const IItemBase* item, platform::RectTransform* anchor);

    // The rows of a location id, through the cache.
    const Rows* RowsOf(const std::string& locationId);
    bool IsCached(const std::string& locationId) const { return cache_.count(locationId) != 0; }

    platform::Event<bool> VisibilityChanged{platform::EventErrorPolicy::LogAndContinue};
    // A tap changed Items: a list already showing closes, so it never shows another site's rows.
    platform::Event<> ItemsChanged{platform::EventErrorPolicy::LogAndContinue};

private:
    void OnLocationClicked(LocationEntity& location);

    platform::WeakRef<MapController> map_;
    // Node-based, so the pointers handed out stay valid as sites are added.
    std::unordered_map<std::string, std::optional<Rows>> cache_;
    const Rows* items_ = nullptr;
    bool subscribed_ = false;
};
HF_TYPE(AutoGatherAllItemsController, "Scripts.Map.AutoGather.AutoGatherAllItemsController",
        HF_BASES(framework::SceneController<AutoGatherAllItemsModel>), .module = "Game")

} // namespace game
