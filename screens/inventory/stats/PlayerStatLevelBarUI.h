#pragma once
// The player stat bar of a levelled stat: its experience towards the next
// level. The next level's requirement is that of the level after the current
// one, else that of the last level, else 0. The percent label shows how far
// the experience is into the current level; a level whose requirement equals
// the next one's counts as 0, not NaN.
//
// Without animation the bar shows the experience of the next requirement;
// the animation moves to the experience into the level of the level's span.

#include <string>

#include "platform/runtime/WeakRef.h"
#include "screens/inventory/stats/PlayerStatBarUI.h"

namespace game::inventory {

class PlayerStatLevelBarUI : public PlayerStatBarUI {
    HF_TYPE_BODY(PlayerStatLevelBarUI)
public:
    platform::WeakRef<platform::Text> percentText;
    std::string percentFormat = "{0:p00}%";

    static float CurrentRequirement(const Stat& stat);
    static float NextRequirement(const Stat& stat);
    // |current requirement - experience| of the span to the next requirement; 0 for an empty span.
    static float Progress(const Stat& stat);

protected:
    std::pair<float, float> Bar(const Stat& stat) const override;
    std::pair<float, float> AnimationTarget(const Stat& stat) const override;
    void RepaintLabels(const Stat& stat) override;
};
HF_TYPE(PlayerStatLevelBarUI, "Tessary.Inventory.UI.PlayerStatLevelBarUI", HF_BASES(PlayerStatBarUI))
HF_RECORD(PlayerStatLevelBarUI, statReference, listenToPlayerChanged, interpolate, speed, valueBar, statName,
          percentText, percentFormat)

}  // namespace game::inventory
