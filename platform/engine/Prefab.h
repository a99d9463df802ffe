#pragma once
// A prefab: a stored object tree in the scene node format (resources/*.prefab.json),
// loaded through Resources and copied into the scene with Instantiate. The asset
// database owns it.

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/Asset.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {

class AssetDatabase;
class GameObject;
class Transform;

class Prefab : public Asset {
    HF_TYPE_BODY(Prefab)
public:
    // document is a node, or {"objects": [node]} whose first node is the prefab.
    Prefab(std::string name, std::string path, nlohmann::ordered_json document);
    ~Prefab() override;

    const std::string& Path() const { return path_; }
    const nlohmann::ordered_json& Document() const { return *document_; }

    // Adds the ".prefab.json" kind to a database's loaders.
    static void RegisterKind(AssetDatabase& database);

private:
    std::string path_;
    std::unique_ptr<nlohmann::ordered_json> document_;
};

HF_TYPE(Prefab, "Platform.Engine.Prefab", HF_BASES(Asset), .module = "Platform", .creatable = false)

// Builds a copy of the prefab named "<name>(Clone)" and wakes it before
// returning: a root of the active scene at the prefab's pose, or under parent.
// Null (and logged) when the prefab's document is malformed.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace platform
