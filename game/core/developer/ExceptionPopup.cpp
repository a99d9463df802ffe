/*
 * Shares one error label through the engine's instance slot. Awake claims the slot, Show fills the
 * label and restarts its clip, and the destructor gives the slot up.
 */
#include "game/core/developer/ExceptionPopup.h"

#include "platform/animation/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/ui/widgets/Text.h"

namespace game {

ExceptionPopup::~ExceptionPopup() {
    // The engine may already be gone here. The slot is cleared only if it still holds this popup,
    // so destroying an older one leaves a newer one registered.
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<ExceptionPopup>() == this) engine->SetInstance<ExceptionPopup>(nullptr);
}

ExceptionPopup* ExceptionPopup::Instance() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<ExceptionPopup>() : nullptr;
}

void ExceptionPopup::Awake() { platform::Engine::Current().SetInstance<ExceptionPopup>(this); }

const char* ExceptionPopup::Message(ExceptionPopupType type) {
    switch (type) {
        case ExceptionPopupType::OfferNotFound: return "Offer Not Found";
        case ExceptionPopupType::AvailableOfferNotFound: return "Available Offer Not Found";
    }
    return "Exception";
}

void ExceptionPopup::Show(ExceptionPopupType type) {
    if (platform::Text* label = text.Get()) label->SetText(Message(type));
    if (platform::Animation* clip = animation.Get()) {
        // Stopping first makes a Show during a running clip start it over.
        clip->Stop();
        clip->Play(kClip);
        clip->Rewind();
    }
}

} // namespace game
