#pragma once
// Pools of scene objects cloned from a template under a parent. The template and
// the parent must outlive the pool.

#include <memory>

#include "framework/patterns/StackPool.h"

namespace platform {
class GameObject;
class Transform;
}

namespace framework {

class PoolFactory {
public:
    static std::unique_ptr<StackPool<platform::GameObject*>> CreateInstancePool(platform::GameObject& original,
                                                                                 platform::Transform* parent,
                                                                                 int capacity);
};

} // namespace framework
