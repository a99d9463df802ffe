#pragma once
// One HUD icon of a timed effect on the player. A press raises Clicked (the
// HUD's relay opens the info popup at the icon). The icon shows and hides its
// body object, so its own object stays active and can look at the clock every
// frame; without a body it hides its own object.
//
// Lifecycle: Subscribe then Initialize on the first frame, Unsubscribe when
// destroyed, so no event reaches an icon that is gone.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "screens/hud/effects/ITimedInfo.h"

namespace game::hud {

class TimedEffectIcon : public platform::Behaviour, public ITimedInfo, public platform::IPointerDownHandler {
    HF_TYPE_BODY(TimedEffectIcon)
public:
    static constexpr float kPopupSeconds = 4.0f;
    static constexpr const char* kHeaderTerm = "Quest_popup/Info_Label";

    // Scene setting: the part shown while the effect lasts.
    platform::WeakRef<platform::GameObject> body;
    // Whole seconds of the game's date clock; tests set their own.
    std::function<std::int64_t()> clock;

    platform::Event<TimedEffectIcon&> Clicked;

    float Time() const override { return kPopupSeconds; }
    std::string GenerateHeader() const override;
    std::string GenerateDescription() const override { return GeneratePopupDescription(); }

    void SetActive(bool shown);
    bool Shown() const;
    std::int64_t Now() const;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void Start() override;
    void OnDestroy() override;

    virtual void Initialize() {}
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    virtual std::string GeneratePopupDescription() const = 0;

    // The share of a span still to run: (end - now) / (end - start), full when
    // the span is empty.
    static float TimeFill(double start, double end, double now);

private:
    platform::GameObject& Body() const;
    bool subscribed_ = false;
};
HF_TYPE(TimedEffectIcon, "Survival.UI.Hud.TimedEffectIcon", HF_BASES(platform::Behaviour), .module = "Game",
        .creatable = false)
HF_RECORD(TimedEffectIcon, body)

} // namespace game::hud
