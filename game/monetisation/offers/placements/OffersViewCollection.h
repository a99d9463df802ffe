#pragma once
// The templates of the offer views: popups by name (an offer's ViewPrefab,
// followed by a placement's postfix where the placement uses one) and HUD
// icons by name (an offer's MiniViewPrefab) with a default icon. A data asset
// ("Survival.Offers.OffersViewCollection") with the fields "Popups" and
// "Icons": [{"Name", "Template" (prefab path)}] and "DefaultIcon" (prefab
// path). A path that names nothing is logged with its name and read as none.

#include <map>
#include <string>
#include <vector>

#include "game/monetisation/offers/OfferPlacementId.h"
#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"

namespace platform {
class Prefab;
}

namespace game {

class OffersModel;

class OffersViewCollection : public platform::DataAsset {
    HF_TYPE_BODY(OffersViewCollection)
public:
    // None for a name without a template.
    const platform::Prefab* Popup(const std::string& name) const;
    // The named icon, else the default one (none without either).
    const platform::Prefab* Icon(const std::string& name) const;

    void SetPopup(const std::string& name, const platform::Prefab* prefab) { popups_[name] = prefab; }
    void SetIcon(const std::string& name, const platform::Prefab* prefab) { icons_[name] = prefab; }
    void SetDefaultIcon(const platform::Prefab* prefab) { defaultIcon_ = prefab; }

    // What a placement cannot show: one line for a placement without a row, else
    // one per running offer naming it (or, with `repush`, re-showing there)
    // whose popup template is missing. `postfix` says whether the template name
    // takes the placement row's postfix.
    std::vector<std::string> MissingViews(const OffersModel& model, OfferPlacementId placement, bool postfix) const;

    static void RegisterAssetType();

private:
    std::map<std::string, const platform::Prefab*> popups_;
    std::map<std::string, const platform::Prefab*> icons_;
    const platform::Prefab* defaultIcon_ = nullptr;
};
HF_TYPE(OffersViewCollection, "Survival.Offers.OffersViewCollection", HF_BASES(platform::DataAsset),
        .module = "Game")

}  // namespace game
