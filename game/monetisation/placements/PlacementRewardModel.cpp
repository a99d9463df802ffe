#include "game/monetisation/placements/PlacementRewardModel.h"

namespace game {

void PlacementRewardModel::SetDisabledAd(bool disabled) {
    data_.IsDisabledAd = disabled;
    Serialize();
    OnSerialize.Invoke();
}

} // namespace game
