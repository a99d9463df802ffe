/*
 * Keeps the registration list behind the templates in the header, pairing each collection with a
 * weak reference that tells whether it may still be used.
 */
#include "framework/resources/ResourcesManager.h"

#include "platform/assets/Asset.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace framework {

namespace {

// "<name> (<type>)": the collection's object or asset name and its type.
std::string TextForm(const platform::Object& object) {
    // Stays empty for an object that is neither component nor asset, giving " (<type>)".
    std::string name;
    if (const auto* component = dynamic_cast<const platform::Component*>(&object))
        name = component->GetGameObject().Name();
    else if (const auto* asset = dynamic_cast<const platform::Asset*>(&object))
        name = asset->Name();
    return name + " (" + std::string(object.GetTypeInfo().fullName) + ")";
}

} // namespace

void ResourcesManager::Add(platform::Object& object, IAssetCollection& collection) {
    platform::Log::Info("Add Collection " + TextForm(object));
    // Dead entries go only here; until then readers must test alive before touching the raw
    // collection pointer.
    std::erase_if(collections_, [](const Entry& entry) { return !entry.alive; });
    collections_.push_back(Entry{&collection, platform::WeakRef<platform::Object>(&object)});
    // Raised after the append, so a handler that looks up collections already finds this one.
    CollectionAdded.Invoke(collection);
}

std::vector<IAssetCollection*> ResourcesManager::Collections() const {
    std::vector<IAssetCollection*> out;
    for (const Entry& entry : collections_)
        if (entry.alive) out.push_back(entry.collection);
    return out;
}

} // namespace framework
