#pragma once
// A label of a legacy pack in the older store: it knows its pack, resolves that
// pack's configuration through the price catalogue's pack database once, and
// answers the configuration's short id and price key.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace game {
class StorePacksConfigHandler;
struct PackConfig;
}

namespace game::legacystore {

class LegacyPackLabel : public platform::Behaviour {
    HF_TYPE_BODY(LegacyPackLabel)
public:
    // The pack's name ("pack_38_1") and its offer ("pack_38").
    std::string pack;
    std::string offerId;
    platform::WeakRef<platform::GameObject> object;
    platform::WeakRef<platform::Text> text;

    // The configuration's short id and price key; "" while no catalogue or no
    // such pack is known (a pack name that is no pack logs an error once).
    std::string IdShort() const;
    std::string PriceKey() const;

private:
    const PackConfig* Config() const;

    // The configuration lives in the pack database: kept only while it does.
    mutable platform::WeakRef<StorePacksConfigHandler> database_;
    mutable const PackConfig* config_ = nullptr;
    mutable bool reported_ = false;
};
HF_TYPE(LegacyPackLabel, "Survival.Store.LegacyPackLabel", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LegacyPackLabel, pack, offerId, object, text)

}  // namespace game::legacystore
