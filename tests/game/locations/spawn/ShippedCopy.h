#pragma once
// A copy of a shipped scene component, with its settings changed before it
// wakes: edge cases run on what the scene ships, one setting changed each.

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"

namespace spawntest {

template <class T>
T& CopyBeforeWake(const T& shipped, const platform::Vector3& at, const std::string& name,
                  const std::function<void(T&)>& change) {
    platform::GameObject& holder = platform::GameObject::Create("Holder");
    holder.SetActive(false);
    T& copy = platform::Instantiate(shipped, at, platform::Quaternion::Identity(), &holder.GetTransform());
    copy.GetGameObject().SetName(name);
    if (change) change(copy);
    copy.GetGameObject().SetActive(false);
    copy.GetTransform().SetParent(nullptr, true);
    platform::DestroyImmediate(holder);
    copy.GetGameObject().SetActive(true);
    return copy;
}

} // namespace spawntest
