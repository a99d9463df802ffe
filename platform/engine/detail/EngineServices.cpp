#include "platform/engine/detail/EngineServices.h"

#include <vector>

namespace platform::detail {

namespace {
// Owned by a hook that does nothing when run: the engine's hooks outlive its
// objects and go with the engine, which is the lifetime services need.
struct ServiceBag {
    std::vector<std::shared_ptr<void>> items;
    ~ServiceBag() {
        while (!items.empty()) items.pop_back();
    }
};
}  // namespace

void KeepWithEngine(Engine& engine, std::shared_ptr<void> item) {
    ServiceBag* bag = engine.Instance<ServiceBag>();
    if (!bag) {
        auto owned = std::make_shared<ServiceBag>();
        bag = owned.get();
        engine.SetInstance<ServiceBag>(bag);
        engine.AddPhaseHook(EnginePhase::Layout, [owned] {});
    }
    bag->items.push_back(std::move(item));
}

}  // namespace platform::detail
