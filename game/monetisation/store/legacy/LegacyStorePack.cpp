/*
 * Turns a configuration entry into the pack record the older store works with, and looks up its
 * texts. FromEntry copies the fields, parses the price only for gold packs and appends the items
 * in their listed order. Icon stays null here; PriceCatalog fills it from IconId.
 */
#include "game/monetisation/store/legacy/LegacyStorePack.h"

#include <charconv>

#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game::legacystore {
namespace {

std::string TranslateOrKey(const std::string& key, std::string_view language = {}) {
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation(key, text, true, 0, true, false, language)) return text;
    return key;
}

}  // namespace

LegacyStorePack LegacyStorePack::FromEntry(const StorePackEntry& entry) {
    LegacyStorePack pack;
    pack.Id = entry.Pack.PackId;
    pack.OldId = entry.Pack.OldId;
    pack.NameKey = entry.Pack.NameKey;
    pack.Description = entry.Pack.DescriptionKey;
    pack.Currency = entry.Pack.Currency;
    pack.IconId = entry.Pack.IconId;
    // IsGold reads Currency, so that field must be assigned before this test.
    if (pack.IsGold()) {
        const std::string& text = entry.Pack.Price;
        double price = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
        // The whole text must parse: "120" gives 120, while "12x", an empty text or a negative
        // number is logged and leaves Gold at 0. The cast drops any fraction.
        if (error != std::errc() || end != text.data() + text.size() || price < 0)
            platform::Log::Error("[PriceCatalog] Pack \"" + pack.OldId + "\": the gold price \"" + text +
                                 "\" is not a number of coins");
        else
            pack.Gold = static_cast<std::int32_t>(price);
    }
    pack.Pack.reserve(entry.Items.size());
    // Only the item id, count and weight come from the row; the other item fields keep their
    // defaults.
    for (const StorePackItemEntry& item : entry.Items) pack.Pack.emplace_back(item.ItemId, item.Row);
    return pack;
}

std::string LegacyStorePack::LocalizedName() const { return TranslateOrKey(NameKey); }
std::string LegacyStorePack::EnglishName() const { return TranslateOrKey(NameKey, "English"); }
std::string LegacyStorePack::LocalizedDescription() const { return TranslateOrKey(Description); }

}  // namespace game::legacystore
