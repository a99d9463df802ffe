#include "game/actors/effects/SeveredPiece.h"

#include "platform/assets/Resources.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"

namespace game {
namespace {

template <class T>
void DestroyAll(const std::vector<platform::WeakRef<T>>& list) {
    for (const auto& entry : list)
        if (T* item = entry.Get(); item && !platform::IsDestroyed(item)) platform::Destroy(*item);
}

} // namespace

platform::Prefab* SeveredPiece::BloodTemplate() {
    // Shared by every piece; an unloaded template is looked up again.
    static platform::WeakRef<platform::Prefab> shared;
    if (platform::Prefab* known = shared.Get()) return known;
    platform::Prefab* loaded = platform::Resources::Load<platform::Prefab>(kBloodResource);
    shared = loaded;
    return loaded;
}

platform::Rigidbody* SeveredPiece::FirstRigidbody() const {
    for (const auto& entry : rigidbodies)
        if (platform::Rigidbody* body = entry.Get(); body && !platform::IsDestroyed(body)) return body;
    return nullptr;
}

void SeveredPiece::Start() {
    for (const auto& entry : rigidbodies)
        if (platform::Rigidbody* body = entry.Get()) {
            body->SetAngularDrag(kAngularDamping);
            body->SetDrag(kLinearDamping);
        }
    for (const auto& entry : hiddenObjects)
        if (platform::GameObject* hidden = entry.Get()) hidden->SetActive(false);
    DestroyAll(extraJoints);
    DestroyAll(extraRigidbodies);
    DestroyAll(extraColliders);
    if (bleeding) StartRoutine(Bleed());
    Invoke(&SeveredPiece::Settle, kLifetime);
}

void SeveredPiece::Update() {
    const float growth = kAngularDampingGrowth * platform::Time::deltaTime();
    for (const auto& entry : rigidbodies)
        if (platform::Rigidbody* body = entry.Get()) body->SetAngularDrag(body->AngularDrag() + growth);
}

platform::Routine SeveredPiece::Bleed() {
    platform::Prefab* blood = BloodTemplate();
    if (!blood) co_return;
    co_await platform::WaitSeconds(kBloodDelay);
    const platform::Transform* point = bloodPoint.Get();
    blood = BloodTemplate();
    if (!point || !blood) co_return;
    const platform::Vector3 at = point->Position();
    platform::GameObject* decal = platform::Instantiate(
        *blood, platform::Vector3(at.x, kBloodHeight, at.z), platform::Quaternion::Identity());
    if (decal) platform::Destroy(*decal, kBloodLifetime);
}

void SeveredPiece::Settle() {
    DestroyAll(joints);
    DestroyAll(rigidbodies);
    platform::Destroy(*this);
}

} // namespace game
