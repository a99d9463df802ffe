#pragma once
// The older store's catalogue, one per scene: the packs of the store pack
// asset by their old id, and a price text per store product (the pack
// database's default prices until the store answers with its own).
//
// A second catalogue logs "Doubled config component" and stays inert. A
// repeated old id keeps the first pack and logs the repeat, so one bad row
// cannot empty the whole catalogue.

#include <map>
#include <string>
#include <vector>

#include "game/monetisation/store/legacy/LegacyStorePack.h"
#include "game/monetisation/store/legacy/StorePackScriptableConfig.h"
#include "game/player/store/StorePacksConfigHandler.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Sprite;
}

namespace game::legacystore {

class PriceCatalog : public platform::Behaviour {
    HF_TYPE_BODY(PriceCatalog)
public:
    static constexpr std::size_t kIconSlots = 100;

    // The live catalogue, or null.
    static PriceCatalog* Instance();

    platform::WeakRef<StorePacksConfigHandler> packDatabase;
    platform::WeakRef<StorePackScriptableConfig> storePacks;
    // Indexed by a pack's IconId.
    std::vector<platform::Sprite*> icons;

    const std::map<std::string, LegacyStorePack, std::less<>>& Packs() const { return packs_; }
    // The pack of that old id, or null.
    const LegacyStorePack* FindPack(std::string_view oldId) const;
    LegacyStorePack* FindPack(std::string_view oldId);
    // Rebuilds the catalogue first when it holds no prices.
    const std::map<std::string, std::string, std::less<>>& Prices();
    void SetPrice(const std::string& priceKey, const std::string& price);
    // "4.99  $" for 4.99: the digits, two blanks and the dollar sign.
    static std::string DefaultPriceText(float price);

    void Awake() override;
    void OnDestroy() override;

private:
    void Build();

    std::map<std::string, LegacyStorePack, std::less<>> packs_;
    std::map<std::string, std::string, std::less<>> prices_;
};
HF_TYPE(PriceCatalog, "Survival.Store.PriceCatalog", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(PriceCatalog, packDatabase, storePacks, icons)

}  // namespace game::legacystore
