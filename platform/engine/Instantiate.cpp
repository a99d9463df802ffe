// Instantiate: copy a GameObject's subtree through the component bindings.

#include "platform/engine/Engine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/detail/World.h"
#include "platform/runtime/Log.h"

namespace platform::detail {

namespace {
struct Copier {
    World& world;
    SceneData& staging;
    ObjectRemap& remap;
    std::vector<std::pair<const Component*, Component*>> pairs;

    GameObject& Copy(const GameObject& src, Transform* parent) {
        GameObject& dst = world.CreateObject(src.Name(), &staging, parent);
        dst.SetTag(src.Tag());
        dst.SetLayer(src.Layer());
        world.SetStagedActive(dst, src.ActiveSelf());
        const Transform& from = src.GetTransform();
        Transform& to = dst.GetTransform();
        to.SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        remap[&src] = &dst;
        remap[&from] = &to;
        for (Component* c : src.Components()) {
            if (c == &from || c->IsDestroyFlagged()) continue;
            const TypeInfo* type = c->Type();
            const ComponentRegistry::Binding* binding = type ? ComponentRegistry::Find(*type) : nullptr;
            std::unique_ptr<Component> copy;
            std::uint8_t mask = 0x7;
            if (binding && binding->create) {
                copy = binding->create();
                mask = binding->callbacks;
            } else if (type && type->factory) {
                copy.reset(dynamic_cast<Component*>(type->factory().release()));
            }
            if (!copy) {
                Log::Error("[Object] Cannot copy component '" + std::string(type ? type->fullName : "?") + "' of '" +
                           src.Name() + "': its type is not registered");
                continue;
            }
            Component& ref = dst.AddComponent(std::move(copy), type, mask);
            if (auto* b = dynamic_cast<const Behaviour*>(c)) world.SetStagedEnabled(ref, b->Enabled());
            remap[c] = &ref;
            pairs.emplace_back(c, &ref);
        }
        for (Transform* child : from.Children()) Copy(child->GetGameObject(), &to);
        return dst;
    }
};
}  // namespace

GameObject& InstantiateObject(const GameObject& original, Transform* parent, bool worldPositionStays,
                              const Vector3* position, const Quaternion* rotation, ObjectRemap& remap) {
    World& world = Engine::Current().GetWorld();
    Copier copier{world, world.CloneStaging(), remap, {}};
    GameObject& root = copier.Copy(original, nullptr);
    root.SetName(original.Name() + "(Clone)");
    for (auto& [from, to] : copier.pairs) {
        const ComponentRegistry::Binding* binding = from->Type() ? ComponentRegistry::Find(*from->Type()) : nullptr;
        if (binding && binding->copyFields) binding->copyFields(*from, *to, remap);
    }

    Transform& t = root.GetTransform();
    const Transform& source = original.GetTransform();
    if (!parent || worldPositionStays) {
        // Staged as a root, its local pose is its world pose until placed.
        t.SetLocalPositionAndRotation(position ? *position : source.Position(),
                                      rotation ? *rotation : source.Rotation());
    }
    if (parent) {
        t.SetParent(parent, worldPositionStays);
    } else {
        world.MoveRoot(root, *world.CreationScene());
    }
    return root;
}

}  // namespace platform::detail
