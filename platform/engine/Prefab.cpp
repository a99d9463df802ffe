#include "platform/engine/Prefab.h"

#include <nlohmann/json.hpp>

#include "platform/assets/AssetDatabase.h"
#include "platform/codec/Json.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/detail/World.h"

namespace platform {

Prefab::Prefab(std::string name, std::string path, nlohmann::ordered_json document)
    : Asset(std::move(name)),
      path_(std::move(path)),
      document_(std::make_unique<nlohmann::ordered_json>(std::move(document))) {}

Prefab::~Prefab() = default;

void Prefab::RegisterKind(AssetDatabase& database) {
    database.Loaders().Add<Prefab>({".prefab.json"}, [](const AssetLoadContext& context) {
        // A text that is not JSON throws; the database logs it with the file.
        auto document = Json::Parse(context.ReadText());
        return std::make_unique<Prefab>(context.name, context.path, std::move(document));
    });
}

namespace {
GameObject* Place(const Prefab& prefab, Transform* parent, bool worldPositionStays, const Vector3* position,
                  const Quaternion* rotation) {
    auto& world = Engine::Current().GetWorld();
    GameObject* root = SceneFile::BuildPrefab(prefab.Document(), prefab.Path(), world.CloneStaging());
    if (!root) return nullptr;
    root->SetName(root->Name() + "(Clone)");
    Transform& t = root->GetTransform();
    if (position) t.SetLocalPosition(*position);
    if (rotation) t.SetLocalRotation(*rotation);
    if (parent) {
        t.SetParent(parent, worldPositionStays || position || rotation);
    } else {
        world.MoveRoot(*root, *world.CreationScene());
    }
    return root;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    return Place(prefab, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Place(prefab, parent, true, &position, &rotation);
}

}  // namespace platform
