#pragma once
// The developer canvas's error label: the shared one is the last to wake.
// Show sets its text by kind and plays its clip "ExceptionAnim" from the start.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animation;
class Text;
}  // namespace platform

namespace game {

enum class ExceptionPopupType : std::int32_t { OfferNotFound = 0, AvailableOfferNotFound = 1 };

class ExceptionPopup : public platform::Behaviour {
    HF_TYPE_BODY(ExceptionPopup)
public:
    static constexpr const char* kClip = "ExceptionAnim";

    ~ExceptionPopup() override;
    static ExceptionPopup* Instance();
    // "Offer Not Found", "Available Offer Not Found", or "Exception" for any other kind.
    static const char* Message(ExceptionPopupType type);

    void Show(ExceptionPopupType type);

    platform::WeakRef<platform::Text> text;
    platform::WeakRef<platform::Animation> animation;

protected:
    void Awake() override;
};
HF_TYPE(ExceptionPopup, "Developer.ExceptionPopup", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ExceptionPopup, text, animation)

} // namespace game
