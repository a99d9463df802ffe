/*
 * Builds a StackPool of scene objects by giving it a create function that clones the template, so
 * the first capacity clones exist before the pool is returned.
 */
#include "framework/patterns/PoolFactory.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"

namespace framework {

std::unique_ptr<StackPool<platform::GameObject*>> PoolFactory::CreateInstancePool(platform::GameObject& original,
                                                                                    platform::Transform* parent,
                                                                                    int capacity) {
    // The lambda holds references, not copies: a Get on an empty pool clones the template as it is
    // then.
    return std::make_unique<StackPool<platform::GameObject*>>(
        capacity, [&original, parent] { return &platform::Instantiate(original, parent); });
}

} // namespace framework
