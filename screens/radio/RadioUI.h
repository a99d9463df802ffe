#pragma once
// The radio window: a dial the player turns with the window's drag stick and
// a list that shows one message at a time. While the dial is between the
// contacts' bands the static plays and the empty message shows; turning into
// a band silences it and shows that contact's message (RadioTuner). Other
// parts of the game add their notices to the same list (DialogNoticeMessage).
//
// The window serves the game's radio list (IRadioMessageList) while it lives.
// Opening it puts the dial back to 0 and lowers the UI's drag threshold to 2
// pixels, so the stick answers small turns; closing it gives back the
// threshold the UI had before, so the radio leaves no other drag changed.
//
// The dial reads the drag stick's shared direction (DragStick::DragStickValue),
// which keeps its last value after the finger is lifted: a new touch in
// another direction turns the dial on by the angle between the two.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/progression/radio/DialogNoticeMessage.h"
#include "game/progression/radio/RadioDial.h"
#include "game/progression/radio/RadioTuner.h"
#include "platform/audio/AudioSource.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "screens/hud/DragStick.h"
#include "screens/radio/TraderItemUI.h"
#include "ui/general/pools/ObjectPools.h"

namespace game::windows {
class UIWindow;
}

namespace game::radio {

class RadioUI : public platform::Behaviour, public IRadioMessageList {
    HF_TYPE_BODY(RadioUI)
public:
    static constexpr const char* kNoiseObjectName = "TuningBackground";
    static constexpr int kOpenDragThreshold = 2;
    static constexpr float kBottom = 0.05f;

    platform::WeakRef<TraderItemUI> lineTemplate;
    platform::WeakRef<platform::RectTransform> listContainer;
    platform::WeakRef<platform::ScrollRect> scrollView;
    platform::WeakRef<platform::AudioSource> newMessageSound;
    platform::WeakRef<platform::RectTransform> dial;
    platform::WeakRef<platform::GameObject> contactButton;
    platform::WeakRef<platform::Button> closeButton;

    RadioUI();
    ~RadioUI() override;

    // The live radio window, or null.
    static RadioUI* Current();

    void AddMessage(const DialogNoticeMessage& message, bool clear, std::int32_t background,
                    RadioMessageType type) override;
    // The dial stands where it is: shows what its band holds (once per band).
    void OnTuned();
    void OnShown();
    void OnHidden();
    // The close button: hides the window.
    void Close();

    // The dial's Z angle in [0, 360).
    float DialAngle() const;
    void SetDialAngle(float degrees);
    RadioMessageType CurrentContact() const { return tuner_.CurrentContact(); }
    const RadioTuner& Tuner() const { return tuner_; }
    // The shown lines, in order.
    std::vector<TraderItemUI*> Lines() const;
    platform::AudioSource* Noise() const { return noise_.Get(); }
    bool IsShown() const;
    void SetIndicator(platform::GameObject* indicator) { indicator_ = indicator; }
    platform::GameObject* Indicator() const { return indicator_.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    windows::UIWindow* Window();
    void Release();
    void ScrollToBottom();

    RadioTuner tuner_;
    RadioDial dialDrag_;
    std::unique_ptr<general::ComponentPool<TraderItemUI>> lines_;
    platform::WeakRef<windows::UIWindow> window_;
    platform::WeakRef<platform::AudioSource> noise_;
    platform::WeakRef<platform::GameObject> indicator_;
    bool hooked_ = false;
    // The UI's drag threshold before the window lowered it; none while closed.
    std::optional<int> thresholdBefore_;
    // The band last named in the log, so a stay in a silent band logs once.
    RadioMessageType loggedBand_ = RadioMessageType::None;
};
HF_TYPE(RadioUI, "Survival.Radio.RadioUI", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RadioUI, lineTemplate, listContainer, scrollView, newMessageSound, dial, contactButton, closeButton)

}  // namespace game::radio
