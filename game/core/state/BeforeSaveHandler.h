#pragma once
// How a saver joins the save points: a small bus subscriber, owned by the
// saver, that runs the saver's method on every BeforeSaveEvent and catches what
// it throws. The bus stops delivering an event at the first handler that fails;
// through this, one failing saver is logged with its type and every other saver
// still writes its state before the snapshot is taken.
//
//   class ChestSaver : public platform::Behaviour {
//       game::BeforeSaveHandler onBeforeSave_{*this, [this] { Save(); }};
//       void OnEnable() override { onBeforeSave_.Subscribe(*bus); }
//       void OnDisable() override { onBeforeSave_.Unsubscribe(); }
//   };
//
// The subscription ends with Unsubscribe or when the handler is destroyed (the
// bus holds it weakly). The handler holds the bus weakly too: once the bus is
// gone, Unsubscribe has nothing to do.

#include <functional>

#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace framework {
class EventManager;
}

namespace game {

struct BeforeSaveEvent;

class BeforeSaveHandler final : public platform::Object {
    HF_TYPE_BODY(BeforeSaveHandler)
public:
    // owner names the saver in the log; save is what it writes.
    BeforeSaveHandler(const platform::Object& owner, std::function<void()> save);
    ~BeforeSaveHandler() override;

    void Subscribe(framework::EventManager& bus);
    void Unsubscribe();
    bool IsSubscribed() const { return static_cast<bool>(bus_); }

private:
    void OnBeforeSave(const BeforeSaveEvent& event);

    const platform::Object& owner_;
    std::function<void()> save_;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(BeforeSaveHandler, "Survival.CoreLogic.BeforeSaveHandler", HF_BASES(platform::Object), .module = "Game",
        .creatable = false)

} // namespace game
