#pragma once
// Food, water, medicine, stimulants, blueprint pages, boosters and companion
// activators: an item used up unit by unit whose stats say what a use does
// ("HP", "Energy", "ActivateCompanion", "XPBoster", "LearnBlueprint", the
// buff stats and the buff duration stat, matched by StatName).
//
// A use first decides every refusal (the base checks, full energy, a buff
// already running, a known blueprint, too few pages, too small a stack) and
// only then grants anything, so a refused use grants nothing and can be
// retried without gain.

#include <string>

#include "game/items/InventoryItemBase.h"

namespace game {

class ConsumableInventoryItem : public InventoryItemBase {
public:
    static constexpr const char* kHp = "HP";
    static constexpr const char* kEnergy = "Energy";
    static constexpr const char* kActivateCompanion = "ActivateCompanion";
    static constexpr const char* kXpBooster = "XPBoster";
    static constexpr const char* kLearnBlueprint = "LearnBlueprint";
    // Pages a blueprint takes to learn.
    static constexpr std::uint32_t kPagesPerBlueprint = 4;

    std::unique_ptr<InventoryItemBase> Clone() const override;

    // The base checks and, with an "Energy" stat, energy below its maximum.
    bool CanUse() const override;
    // -2 (refused) or the units used.
    std::int32_t UseHandler() override;
    // The base notice, then the stats' effects on the player.
    void NotifyItemUsed(std::uint32_t amount, bool alsoNotifyCollection) override;

    // The buff stat the running use is starting (empty when none).
    const std::string& pendingBuff() const { return pendingBuff_; }

protected:
    bool IsPlainItem() const override { return false; }

private:
    std::string pendingBuff_;
};

}  // namespace game
