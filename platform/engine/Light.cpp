#include "platform/engine/Light.h"

#include "platform/engine/detail/EngineServices.h"
#include "platform/runtime/WeakRef.h"

namespace platform {

namespace {
// The lights of one engine that are on, in enable order. Lights leave in
// OnDisable and in their destructors; entries are checked for liveness when read.
struct LightList {
    explicit LightList(Engine&) {}
    std::vector<WeakRef<Light>> lights;

    void Remove(const Light& light) {
        std::erase_if(lights, [&](const WeakRef<Light>& l) { return l.Address() == &light || l.Expired(); });
    }
};
}  // namespace

Light::~Light() {
    if (auto* list = detail::FindService<LightList>()) list->Remove(*this);
}

void Light::OnEnable() {
    auto& list = detail::Service<LightList>();
    list.Remove(*this);
    list.lights.emplace_back(this);
}

void Light::OnDisable() {
    if (auto* list = detail::FindService<LightList>()) list->Remove(*this);
}

std::vector<Light*> Light::ActiveLights() {
    std::vector<Light*> out;
    if (auto* list = detail::FindService<LightList>())
        for (const auto& ref : list->lights)
            if (Light* l = ref.Get(); l && !l->IsDestroyFlagged() && l->IsActiveAndEnabled()) out.push_back(l);
    return out;
}

}  // namespace platform
