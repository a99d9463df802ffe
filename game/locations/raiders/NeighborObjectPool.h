#pragma once
// The pre-placed objects a neighbour building's walls borrow by name (their
// wreck animations, named "<wall>_destroying"). The first pool in the scene
// is found on first use and kept while it lives; two objects of one name
// keep the first, logged.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class NeighborObjectPool : public platform::Behaviour {
    HF_TYPE_BODY(NeighborObjectPool)
public:
    // Scene setting.
    std::vector<platform::WeakRef<platform::GameObject>> objects;

    static NeighborObjectPool* Instance();
    // The pooled object of that name, or none.
    platform::GameObject* Get(const std::string& name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Index();
    bool indexed_ = false;
    std::unordered_map<std::string, platform::WeakRef<platform::GameObject>> byName_;
};
HF_TYPE(NeighborObjectPool, "Survival.Raiders.NeighborObjectPool", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(NeighborObjectPool, objects)

} // namespace game
