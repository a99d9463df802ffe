#pragma once
// State of the package that would otherwise live in process-wide statics (the input
// stacks, the current trigger, the current localisation database): here it
// lives on one hidden object "~TessaryState" that survives scene loads, so it
// outlives scene changes as the statics do, and every engine starts clean.
// The holder leaves the engine's slot as it is freed; FindEngineState never
// makes one (for removals during teardown), EngineState makes it on first use.

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

class EngineStateHolder : public platform::Behaviour {
    HF_TYPE_BODY(EngineStateHolder)
public:
    ~EngineStateHolder() override;

    // The holder of the running engine: null when there is none (or no engine).
    static EngineStateHolder* Find();
    static EngineStateHolder& Get();

    template <class S>
    S* Find() {
        auto it = states_.find(std::type_index(typeid(S)));
        return it == states_.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    template <class S>
    S& GetOrCreate() {
        if (S* existing = Find<S>()) return *existing;
        auto made = std::make_shared<S>();
        S& ref = *made;
        states_.emplace(std::type_index(typeid(S)), std::move(made));
        return ref;
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};
HF_TYPE(EngineStateHolder, "Tessary.General.EngineStateHolder", HF_BASES(platform::Behaviour))

template <class S>
S* FindEngineState() {
    EngineStateHolder* holder = EngineStateHolder::Find();
    return holder ? holder->Find<S>() : nullptr;
}

template <class S>
S& EngineState() {
    return EngineStateHolder::Get().GetOrCreate<S>();
}

}  // namespace game::general
