#include "screens/lootbox/LootboxRareChancesView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Text.h"

namespace game::lootbox {

std::string ToHexRgba(const platform::Color& color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        const int value = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        out += kDigits[value >> 4];
        out += kDigits[value & 15];
    }
    return out;
}

std::string FormatFixed(double value, int decimals) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, std::max(decimals, 0));
    return std::string(buffer, result.ptr);
}

void LootboxRareChancesView::Subscribe() {
    LootboxPanel::Subscribe();
    if (config_) Initialize(*config_);
}

void LootboxRareChancesView::Initialize(const LootboxConfig& config) {
    config_ = config;
    const std::string described = Describe(config.LootboxId);
    if (platform::Text* label = text.Get()) label->SetText(described);
}

std::string LootboxRareChancesView::Describe(std::int32_t lootboxId) {
    static std::vector<LootboxRareChance> scratch;
    scratch.clear();
    std::string out = platform::LocalizationManager::GetTranslation(descriptionKey);
    const ILootboxModel* model = LootboxModel();
    LootboxAssetController* assets = Assets();
    if (!model) return out;
    model->GetLootboxRares(lootboxId, scratch);
    std::sort(scratch.begin(), scratch.end(),
              [](const LootboxRareChance& a, const LootboxRareChance& b) { return a.Chance < b.Chance; });
    for (const LootboxRareChance& share : scratch) {
        const std::string name = RarityName(share.Rare);
        const platform::Color color = assets ? assets->GetRareTextColor(name) : platform::Color(1, 1, 1, 1);
        out += "<color=#" + ToHexRgba(color) + ">" + platform::LocalizationManager::GetTranslation(rarePrefix + name) +
               "</color> - " + FormatFixed(static_cast<double>(share.Chance) * 100.0, percentDecimals) + "% ";
    }
    return out;
}

} // namespace game::lootbox
