#pragma once
// Assets by path from content/resources/, through the bound AssetDatabase (the
// engine's). Paths have no extension and use "/" or "\\"; matching is
// case-sensitive. Without a bound database these throw
// InvalidOperationError("No asset database is bound").
//
//   auto* config = Resources::Load<TextAsset>("Configs/zones");
//   ResourceRequest request = Resources::LoadAsync<Sprite>("Icons/sword");

#include <string_view>
#include <vector>

#include "platform/assets/AssetDatabase.h"

namespace platform::Resources {

AssetDatabase& Database();

template <class T> T* Load(std::string_view path) { return Database().Load<T>(path); }
template <class T> std::vector<T*> LoadAll(std::string_view folder) { return Database().LoadAll<T>(folder); }
template <class T> ResourceRequest LoadAsync(std::string_view path) { return Database().LoadAsync<T>(path); }

// The form the scene reader takes for {"$asset": path} references.
Object* LoadObject(std::string_view path, const TypeInfo* type);

} // namespace platform::Resources
