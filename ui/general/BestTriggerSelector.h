#pragma once
// Picks, among the triggers in range, the one the player would use.

#include <span>

#include "platform/physics/LayerMask.h"

namespace game::general {

class Player;
class TriggerBase;

class BestTriggerSelectorBase {
public:
    virtual ~BestTriggerSelectorBase() = default;
    // The best trigger, or null.
    virtual TriggerBase* SelectBest(const Player& player, std::span<TriggerBase* const> triggersInRange) const = 0;
};

// The best facing-and-distance score: |clamp01(facing) * forwardWeight * (range - distance)|.
// A trigger behind the player scores 0; among equal scores the earlier one stays best.
class RangeBestTriggerSelector : public BestTriggerSelectorBase {
public:
    float forwardWeight = 0.2f;

    TriggerBase* SelectBest(const Player& player, std::span<TriggerBase* const> triggersInRange) const override;
    // The score of one trigger seen from the player, with range the trigger use distance.
    float Score(const Player& player, const TriggerBase& trigger, float range) const;
};

// The enabled trigger on exactly the object a ray from the main camera hits; the list is not used.
class RaycastBestTriggerSelector : public BestTriggerSelectorBase {
public:
    int layerMask = ~0;
    float maxDistance = 10.0f;

    TriggerBase* SelectBest(const Player& player, std::span<TriggerBase* const> triggersInRange) const override;
};

}  // namespace game::general
