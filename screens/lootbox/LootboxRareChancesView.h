#pragma once
// The chance of each rarity of the box as one rich text: the description,
// then per rarity (the smallest share first) its name in the rarity's text
// colour and its share in percent with `percentDecimals` decimals, e.g.
//   "Chances: <color=#3080FFFF>Rare</color> - 25% <color=#30C040FF>Common</color> - 75% "

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screens/lootbox/LootboxPanel.h"

namespace platform {
class Text;
}

namespace game::lootbox {

class LootboxRareChancesView : public LootboxPanel {
    HF_TYPE_BODY(LootboxRareChancesView)
public:
    void Initialize(const LootboxConfig& config) override;

    // The text for the box (the rarity colours from the asset controller).
    std::string Describe(std::int32_t lootboxId);

    platform::WeakRef<platform::Text> text;
    std::string descriptionKey = "Lots/RareLabelDescription";
    std::string rarePrefix = "Lots/Rare_";
    int percentDecimals = 0;

protected:
    using LootboxPanel::Initialize;
    void Subscribe() override;

private:
    std::optional<LootboxConfig> config_;
};
HF_TYPE(LootboxRareChancesView, "Scripts.Lootbox.View.RareChanceDescription", HF_BASES(LootboxPanel), .module = "Game")
HF_RECORD_DERIVED(LootboxRareChancesView, framework::UIContainer, text, descriptionKey, rarePrefix, percentDecimals)

// "RRGGBBAA" of the colour, each channel clamped to [0, 1] and rounded.
std::string ToHexRgba(const platform::Color& color);
// The value with that many decimals, invariant.
std::string FormatFixed(double value, int decimals);

} // namespace game::lootbox
