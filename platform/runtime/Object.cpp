#include "platform/runtime/Object.h"

namespace platform {

namespace {
std::atomic<int> nextInstanceId{1};
}

Object::Object()
    : instanceId_(nextInstanceId.fetch_add(1, std::memory_order_relaxed)),
      alive_(std::make_shared<std::atomic<bool>>(true)) {}

Object::~Object() { MarkDestroyed(); }

} // namespace platform
