#pragma once
// The two pools: whole scene objects cloned from a template object, and
// components of type T whose objects are cloned from a template component.

#include <string>

#include "platform/engine/ObjectApi.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/pools/PoolBase.h"

namespace game::general {

class SceneObjectPool : public PoolBase<platform::GameObject*> {
public:
    SceneObjectPool(platform::GameObject& baseObject, int startSize);

protected:
    platform::GameObject* Instantiate() override;
};

template <class T>
class ComponentPool : public PoolBase<T*> {
public:
    ComponentPool(T& baseObject, int startSize)
        : PoolBase<T*>(&baseObject, startSize, platform::TypeOf<T>().shortName) {
        this->Init();
    }

protected:
    T* Instantiate() override {
        T* base = this->BaseObject();
        if (!base) return nullptr;
        platform::GameObject& clone = platform::Instantiate(base->GetGameObject(), this->PoolRoot());
        clone.SetActive(false);
        T* item = clone.template GetComponent<T>();
        this->AddInactive(item);
        return item;
    }
};

}  // namespace game::general
