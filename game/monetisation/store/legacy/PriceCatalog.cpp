/*
 * Holds the older store's packs by old id and its price texts by product id, published as the
 * engine's single instance. Awake publishes the object and builds both tables from the two
 * configuration sources; either source may be absent, which leaves its table without new entries.
 */
#include "game/monetisation/store/legacy/PriceCatalog.h"

#include <charconv>

#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"

namespace game::legacystore {

PriceCatalog* PriceCatalog::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<PriceCatalog>() : nullptr;
}

void PriceCatalog::Awake() {
    platform::Engine& engine = platform::Engine::Current();
    // The first catalogue keeps its place. A second one logs an error and returns before Build, so
    // its tables are not filled here.
    if (engine.Instance<PriceCatalog>() && engine.Instance<PriceCatalog>() != this) {
        platform::Log::Error("Doubled config component", this);
        return;
    }
    engine.SetInstance<PriceCatalog>(this);
    Build();
}

void PriceCatalog::OnDestroy() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    // Only the published catalogue clears the instance; destroying a duplicate must not unpublish
    // the real one.
    if (engine && engine->Instance<PriceCatalog>() == this) engine->SetInstance<PriceCatalog>(nullptr);
}

// Can run more than once: packs are rebuilt from nothing, so pointers obtained earlier from
// FindPack do not survive it, while prices already present are kept.
void PriceCatalog::Build() {
    // With no icons assigned, empty slots keep ids below kIconSlots inside the range check; their
    // packs get a null icon and no error.
    if (icons.empty()) icons.assign(kIconSlots, nullptr);
    packs_.clear();
    if (const StorePackScriptableConfig* asset = storePacks.Get()) {
        for (const StorePackEntry& entry : asset->content.Packs) {
            LegacyStorePack pack = LegacyStorePack::FromEntry(entry);
            if (pack.IconId >= 0 && static_cast<std::size_t>(pack.IconId) < icons.size())
                pack.Icon = icons[static_cast<std::size_t>(pack.IconId)];
            else
                platform::Log::Error("[PriceCatalog] Pack \"" + pack.OldId + "\" has the icon " +
                                     std::to_string(pack.IconId) + ", outside the icon list");
            // The id is copied because the pack is moved into the map, while the duplicate message
            // still needs it.
            const std::string oldId = pack.OldId;
            if (!packs_.emplace(oldId, std::move(pack)).second)
                platform::Log::Error("[PriceCatalog] The old id \"" + oldId +
                                     "\" is listed twice; the first pack is kept");
        }
    }
    if (const StorePacksConfigHandler* database = packDatabase.Get()) {
        for (const PackConfig& config : database->Packs) {
            // An existing price wins, so a text set through SetPrice is not replaced by the
            // default one.
            if (config.hiddenFromCatalogue || prices_.contains(config.productId)) continue;
            prices_.emplace(config.productId, DefaultPriceText(config.value));
        }
    }
}

const LegacyStorePack* PriceCatalog::FindPack(std::string_view oldId) const {
    auto found = packs_.find(oldId);
    return found == packs_.end() ? nullptr : &found->second;
}

LegacyStorePack* PriceCatalog::FindPack(std::string_view oldId) {
    auto found = packs_.find(oldId);
    return found == packs_.end() ? nullptr : &found->second;
}

const std::map<std::string, std::string, std::less<>>& PriceCatalog::Prices() {
    if (prices_.empty()) Build();
    return prices_;
}

void PriceCatalog::SetPrice(const std::string& priceKey, const std::string& price) { prices_[priceKey] = price; }

// Always two decimals, then two spaces and the sign: 5 becomes "5.00  $". The largest float has 39
// digits before the point, so 64 characters are enough.
std::string PriceCatalog::DefaultPriceText(float price) {
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<double>(price),
                                      std::chars_format::fixed, 2);
    return std::string(digits, result.ptr) + "  $";
}

}  // namespace game::legacystore
