#pragma once
// The shortcut walls of a location, and its roofs: scene registries whose
// positions the saved shortcuts and roofs keep, so that a restored object
// finds its scene parts again. Each registry is the scene's single instance
// from its wake (a second one leaves the first in place) until it goes.
//
// A shortcut: its closed and open looks, the effect while it breaks, the one
// after, and the wall whose obstacle stops paths until it is open.

#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

struct ShortCutData {
    platform::WeakRef<platform::GameObject> closedLook;
    platform::WeakRef<platform::GameObject> openLook;
    platform::WeakRef<platform::GameObject> breakEffect;
    platform::WeakRef<platform::GameObject> afterEffect;
    platform::WeakRef<platform::GameObject> wall;
};
HF_RECORD(ShortCutData, closedLook, openLook, breakEffect, afterEffect, wall)

class ShortCutController_TaunCity : public platform::Behaviour {
    HF_TYPE_BODY(ShortCutController_TaunCity)
public:
    std::vector<ShortCutData> shortCuts;

    static ShortCutController_TaunCity* Instance() { return instance_.Get(); }
    // The entry at the index; none outside 0 <= index < size.
    const ShortCutData* Get(std::int32_t index) const;
    void MakeInstance() { instance_ = platform::WeakRef<ShortCutController_TaunCity>(this); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::WeakRef<ShortCutController_TaunCity> instance_;
};
HF_TYPE(ShortCutController_TaunCity, "Survival.Locations.ShortCutController_TaunCity", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ShortCutController_TaunCity, shortCuts)

class SimpleRoofController : public platform::Behaviour {
    HF_TYPE_BODY(SimpleRoofController)
public:
    std::vector<platform::WeakRef<platform::GameObject>> roofs;

    static SimpleRoofController* Instance() { return instance_.Get(); }
    // The roof at the position; none outside 0 <= id < size.
    platform::GameObject* GetRoof(std::int32_t id) const;
    // The roof's position, or -1 when the list does not hold it.
    std::int32_t IndexOf(const platform::GameObject* roof) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::WeakRef<SimpleRoofController> instance_;
};
HF_TYPE(SimpleRoofController, "Survival.Locations.SimpleRoofController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(SimpleRoofController, roofs)

} // namespace game
