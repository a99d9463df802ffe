/*
 * Tries the base list before the placeholder cache on each look-up, so a real template that turns
 * up later wins over its placeholder.
 */
#include "framework/resources/TemplateCollection.h"

#include <string>

namespace framework {

platform::GameObject* TemplateCollection::FindOrNone(std::string_view prefabName) {
    // The qualified call matters: a plain Find would dispatch to the override below, which calls
    // back here, and recurse without end.
    return SceneAssetList<platform::GameObject>::Find(prefabName);
}

platform::GameObject* TemplateCollection::Find(std::string_view prefabName) {
    if (platform::GameObject* found = FindOrNone(prefabName)) return found;
    std::string name(prefabName);
    if (platform::GameObject* placeholder = placeholders_[name].Get()) return placeholder;
    // Dead entries are swept only when a placeholder is about to be made; this may drop the entry
    // for this name too, so it is written again below.
    std::erase_if(placeholders_, [](const auto& entry) { return entry.second.Expired(); });
    platform::GameObject& made = platform::GameObject::Create("~" + name);
    placeholders_[name] = platform::WeakRef<platform::GameObject>(&made);
    return &made;
}

} // namespace framework
