#pragma once
// Which crafting progress container a crafting station gets: its own (Default,
// found again by the station's instance id within its category), the first one
// made for its category (ForceSingleInstancePerCategory), or one for all
// stations (ForceSingleInstance, any value above 1).
//
// The state is shared by every structure of the same T and lives for the run;
// a new structure replaces it. A container whose station was destroyed (its
// validatorObject was set and is gone) is dropped when met and never handed
// out again: Get makes a new one in its place.
//
// T has `instanceID` (32-bit) and `validatorObject` (a WeakRef); the
// containers are shared with the stations that hold them.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace game {

class ICraftingActionValidator;

enum class CraftingProgressSharingSetting : std::int32_t {
    Default = 0,
    ForceSingleInstancePerCategory = 1,
    ForceSingleInstance = 2,
};

template <class T>
class CraftingProgressSharingDataStructure {
public:
    using Pointer = std::shared_ptr<T>;
    using CreateAction = std::function<Pointer(ICraftingActionValidator* validator, std::int32_t id)>;

    CraftingProgressSharingDataStructure(CreateAction createAction, Pointer singleInstance, std::size_t reserve) {
        State& state = Shared();
        state.createAction = std::move(createAction);
        state.singleInstance = std::move(singleInstance);
        state.byCategory = {};
        state.byCategory.reserve(reserve);
    }

    static bool UsesCategoryLists(CraftingProgressSharingSetting setting) {
        return setting == CraftingProgressSharingSetting::Default ||
               setting == CraftingProgressSharingSetting::ForceSingleInstancePerCategory;
    }

    Pointer Add(Pointer item, std::int32_t category, CraftingProgressSharingSetting shareSetting) {
        if (UsesCategoryLists(shareSetting)) Shared().byCategory[category].push_back(item);
        return item;
    }

    Pointer Get(ICraftingActionValidator* validator, std::int32_t instanceID, std::int32_t category,
                CraftingProgressSharingSetting shareSetting) {
        State& state = Shared();
        if (!UsesCategoryLists(shareSetting)) return state.singleInstance;
        if (auto found = state.byCategory.find(category); found != state.byCategory.end()) {
            std::vector<Pointer>& list = found->second;
            std::erase_if(list, [](const Pointer& c) { return !c || Stale(*c); });
            if (shareSetting == CraftingProgressSharingSetting::Default) {
                for (const Pointer& container : list)
                    if (container->instanceID == instanceID) return container;
            } else if (!list.empty()) {
                return list.front();
            }
        }
        Pointer made = state.createAction ? state.createAction(validator, instanceID) : nullptr;
        if (made) Add(made, category, shareSetting);
        return made;
    }

    void Remove(std::int32_t instanceID, std::int32_t category, CraftingProgressSharingSetting shareSetting) {
        if (!UsesCategoryLists(shareSetting)) return;
        State& state = Shared();
        if (auto found = state.byCategory.find(category); found != state.byCategory.end())
            std::erase_if(found->second, [&](const Pointer& c) { return !c || c->instanceID == instanceID; });
    }

    // A category without a list gives an empty array.
    std::vector<Pointer> ToArray(std::int32_t, std::int32_t category, CraftingProgressSharingSetting shareSetting) const {
        State& state = Shared();
        if (!UsesCategoryLists(shareSetting)) return {state.singleInstance};
        auto found = state.byCategory.find(category);
        return found == state.byCategory.end() ? std::vector<Pointer>{} : found->second;
    }

private:
    struct State {
        Pointer singleInstance;
        std::unordered_map<std::int32_t, std::vector<Pointer>> byCategory;
        CreateAction createAction;
    };
    static State& Shared() {
        static State state;
        return state;
    }
    // Its station was set and has been destroyed.
    static bool Stale(const T& container) {
        return container.validatorObject.Address() != nullptr && container.validatorObject.Expired();
    }
};

}  // namespace game
