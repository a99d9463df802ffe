/*
 * Looks up the label's PackConfig on first use and answers both strings from the cached pointer. A
 * missing catalogue or database is not an error: nothing is cached, so the next call tries again.
 */
#include "game/monetisation/store/legacy/LegacyPackLabel.h"

#include "game/monetisation/store/legacy/PriceCatalog.h"
#include "game/player/store/StorePacksConfigHandler.h"
#include "platform/runtime/Log.h"

namespace game::legacystore {

const PackConfig* LegacyPackLabel::Config() const {
    // The cache is not keyed by the pack name, so pack must be set before the first successful
    // lookup.
    if (config_ && database_.Get()) return config_;
    config_ = nullptr;
    const PriceCatalog* catalog = PriceCatalog::Instance();
    StorePacksConfigHandler* database = catalog ? catalog->packDatabase.Get() : nullptr;
    if (!database) return nullptr;
    const std::optional<LegacyPackId> id = ParseLegacyPackId(pack);
    if (!id) {
        // reported_ is not reset, so a second bad name on this label stays silent.
        if (!reported_) platform::Log::Error("[LegacyPackLabel] \"" + pack + "\" is no pack", this);
        reported_ = true;
        return nullptr;
    }
    database_ = database;
    config_ = &database->Get(*id);
    return config_;
}

std::string LegacyPackLabel::IdShort() const {
    const PackConfig* config = Config();
    return config ? config->productKey : "";
}

std::string LegacyPackLabel::PriceKey() const {
    const PackConfig* config = Config();
    return config ? config->productId : "";
}

}  // namespace game::legacystore
