/*
 * Makes the older store's classes known to the platform in two steps: the type registry receives
 * the type descriptions, and the component registry receives the behaviours together with the
 * named messages that can be sent to them. Each message name is tied to one method, and the names
 * are plain strings, so a sender must use exactly the same spelling.
 */
#include "game/monetisation/store/legacy/LegacyStoreTypes.h"

#include "game/monetisation/crosspromo/CrossPromoController.h"
#include "game/monetisation/store/legacy/LegacyItemView.h"
#include "game/monetisation/store/legacy/LegacyPackLabel.h"
#include "game/monetisation/store/legacy/LegacyStoreManager.h"
#include "game/monetisation/store/legacy/PackSkin.h"
#include "game/monetisation/store/legacy/PriceCatalog.h"
#include "game/monetisation/store/legacy/SecretBoxTimer.h"
#include "game/monetisation/store/legacy/StorePackScriptableConfig.h"
#include "game/monetisation/store/legacy/StorePresentationRoots.h"
#include "game/monetisation/store/legacy/StoreWindow.h"
#include "platform/assets/Sprite.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/runtime/TypeInfo.h"

namespace game::legacystore {

// StorePackScriptableConfig is listed here with the behaviours, but in the component step it is
// registered as an asset type instead. A new behaviour of this store needs an entry in both
// functions.
void RegisterLegacyStoreTypes(platform::TypeRegistry& registry) {
    registry.Register<StorePackScriptableConfig>();
    registry.Register<PriceCatalog>();
    registry.Register<SecretBoxTimer>();
    registry.Register<PackSkin>();
    registry.Register<StoreWindow>();
    registry.Register<LegacyItemView>();
    registry.Register<LegacyPackLabel>();
    registry.Register<LegacyStoreManager>();
    registry.Register<StorePresentationRoots>();
    registry.Register<monetisation::CrossPromoController>();
}

void RegisterLegacyStoreComponents() {
    platform::ComponentRegistry::Register<PriceCatalog>();
    platform::ComponentRegistry::Register<SecretBoxTimer>();
    platform::ComponentRegistry::Register<PackSkin>();
    platform::ComponentRegistry::Register<StoreWindow>();
    platform::ComponentRegistry::Register<LegacyItemView>();
    platform::ComponentRegistry::Register<LegacyPackLabel>();
    platform::ComponentRegistry::Register<LegacyStoreManager>();
    platform::ComponentRegistry::Register<StorePresentationRoots>();
    platform::ComponentRegistry::Register<monetisation::CrossPromoController>();
    StorePackScriptableConfig::RegisterAssetType();
    // Each message is added only when the type has no receiver under that name. Calling this
    // function again therefore does not attach a second handler.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<StoreWindow>(), "Open").empty())
        platform::ComponentRegistry::RegisterMessage<StoreWindow>("Open", &StoreWindow::OpenMessage);
    // The message name and the method differ on purpose of signature: "GrantPack" reaches
    // GrantPackMessage, which takes the message argument and unpacks the pack id before calling
    // GrantPack.
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<LegacyStoreManager>(), "GrantPack").empty())
        platform::ComponentRegistry::RegisterMessage<LegacyStoreManager>("GrantPack", &LegacyStoreManager::GrantPackMessage);
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<SecretBoxTimer>(), "StartTimer").empty())
        platform::ComponentRegistry::RegisterMessage<SecretBoxTimer>("StartTimer", &SecretBoxTimer::StartTimer);
    if (platform::ComponentRegistry::Receivers(platform::TypeOf<StoreWindow>(), "Close").empty())
        platform::ComponentRegistry::RegisterMessage<StoreWindow>("Close", &StoreWindow::Close);
}

}  // namespace game::legacystore
