/*
 * Ties one save callback to at most one event bus at a time and turns whatever the callback throws
 * into an error line in the log. Subscribe and Unsubscribe keep bus_ in step with the
 * registration, so bus_ alone tells whether there is one to undo.
 */
#include "game/core/state/BeforeSaveHandler.h"

#include <exception>
#include <string>

#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "platform/runtime/Log.h"

namespace game {

BeforeSaveHandler::BeforeSaveHandler(const platform::Object& owner, std::function<void()> save)
    : owner_(owner), save_(std::move(save)) {}

BeforeSaveHandler::~BeforeSaveHandler() = default;

void BeforeSaveHandler::Subscribe(framework::EventManager& bus) {
    // Subscribing again to the same bus must not register the callback twice; a different bus
    // first ends the old registration.
    if (bus_.Get() == &bus) return;
    Unsubscribe();
    bus.Subscribe<BeforeSaveEvent>(this, &BeforeSaveHandler::OnBeforeSave);
    bus_ = &bus;
}

void BeforeSaveHandler::Unsubscribe() {
    if (!bus_) return;
    bus_->Unsubscribe<BeforeSaveEvent>(this, &BeforeSaveHandler::OnBeforeSave);
    bus_ = nullptr;
}

void BeforeSaveHandler::OnBeforeSave(const BeforeSaveEvent&) {
    try {
        save_();
    } catch (const std::exception& error) {
        platform::Log::Error("[SaveController] " + std::string(owner_.GetTypeInfo().fullName) +
                             " failed to save: " + error.what());
    } catch (...) {
        platform::Log::Error("[SaveController] " + std::string(owner_.GetTypeInfo().fullName) +
                             " failed to save");
    }
}

} // namespace game
