/*
 * Numbers each object at construction, gives it a shared liveness flag, and clears that flag on
 * destruction.
 */
#include "platform/runtime/Object.h"

#include "platform/runtime/TypeInfo.h"

namespace platform {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object()
    : instanceId_(nextInstanceId.fetch_add(1, std::memory_order_relaxed)),
      alive_(std::make_shared<std::atomic<bool>>(true)) {}

// The base destructor runs after the derived ones, so a type that must look dead earlier has to
// call MarkDestroyed itself.
Object::~Object() { MarkDestroyed(); }

const TypeInfo& Object::GetTypeInfo() const { return TypeOf<Object>(); }

} // namespace platform
