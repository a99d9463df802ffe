/*
 * Runs the radio window from opening to closing. Each frame while it is shown, Update lets the
 * drag stick turn the dial, and the tuner decides from the new angle what is heard and which
 * message is shown. Messages reach the list through AddMessage, which takes its lines from a pool.
 * Awake hooks the window's show and hide events, on which the dial, the static and the drag
 * threshold are set up and the threshold given back.
 */
#include "screens/radio/RadioUI.h"

#include <exception>
#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Scrollbar.h"
#include "ui/audio/AudioSettingsBehaviour.h"
#include "ui/inventory/InventoryUIUtility.h"
#include "ui/windows/UIWindow.h"

namespace game::radio {

using windows::UIWindow;

namespace {

constexpr int kLinePoolSize = 1;

// The UI's drag threshold becomes pixels; the one it had before, or none
// without an event system.
std::optional<int> SetDragThreshold(int pixels) {
    platform::EventSystem* events = platform::EventSystem::current();
    if (!events) return std::nullopt;
    const int before = events->pixelDragThreshold;
    events->pixelDragThreshold = pixels;
    return before;
}

// Null without a game manager; OnTuned hands that null on to the tuner.
GameManagerRadioController* RadioSection() {
    GameManager* manager = GameManager::Instance();
    return manager ? &manager->Radio() : nullptr;
}

}  // namespace

RadioUI::RadioUI() = default;

RadioUI::~RadioUI() { Release(); }

// The list is served through its interface, so the cast gives null when nothing serves it or when
// the server is not a RadioUI.
RadioUI* RadioUI::Current() { return dynamic_cast<RadioUI*>(IRadioMessageList::Current()); }

// Serving comes last, so the line pool and the window hooks are in place before others can reach
// this list.
void RadioUI::Awake() {
    if (TraderItemUI* base = lineTemplate.Get())
        lines_ = std::make_unique<general::ComponentPool<TraderItemUI>>(*base, kLinePoolSize);
    if (UIWindow* window = Window()) {
        window->AddOnShow({this, &RadioUI::OnShown});
        window->AddOnHide({this, &RadioUI::OnHidden});
        hooked_ = true;
    }
    if (platform::Button* button = closeButton.Get()) button->onClick.AddListener({this, &RadioUI::Close});
    IRadioMessageList::Serve(this);
}

void RadioUI::Close() {
    if (UIWindow* window = Window(); window && window->IsVisible()) window->Hide();
}

void RadioUI::OnDestroy() { Release(); }

// Runs from both OnDestroy and the destructor, so it must bear a second call: the served list is
// cleared only if it is still this one, and hooked_ stops a second removal. It reads window_
// directly, as Window() could start a component lookup during teardown.
void RadioUI::Release() {
    if (auto* engine = platform::Engine::CurrentOrNull())
        if (engine->Instance<IRadioMessageList>() == this) engine->SetInstance<IRadioMessageList>(nullptr);
    if (UIWindow* window = window_.Get(); window && hooked_) {
        window->RemoveOnShow({this, &RadioUI::OnShown});
        window->RemoveOnHide({this, &RadioUI::OnHidden});
    }
    hooked_ = false;
}

UIWindow* RadioUI::Window() {
    if (!window_.Get()) window_ = GetComponent<UIWindow>();
    return window_.Get();
}

// Being const, it reads just the cached reference, which Window() fills in Awake.
bool RadioUI::IsShown() const {
    const UIWindow* window = window_.Get();
    return window && window->IsVisible();
}

float RadioUI::DialAngle() const {
    const platform::RectTransform* rect = dial.Get();
    // Brings the angle into one turn, so a dial set to -90 reads as 270.
    return rect ? RadioDial::Normalised(rect->GetTransform().LocalEulerAngles().z) : 0.0f;
}

void RadioUI::SetDialAngle(float degrees) {
    if (platform::RectTransform* rect = dial.Get()) rect->GetTransform().SetLocalEulerAngles({0, 0, degrees});
}

void RadioUI::Update() {
    if (!IsShown()) return;
    // Without a value from Step the dial stays put and the tuner is not asked.
    if (const std::optional<float> turned = dialDrag_.Step(hud::DragStick::DragStickValue, DialAngle())) {
        SetDialAngle(*turned);
        OnTuned();
    }
}

void RadioUI::OnTuned() {
    const RadioTuner::Outcome outcome = tuner_.Tune(DialAngle(), RadioSection());
    // An unchanged outcome ends here, so turning on within the same band does not repeat its
    // message.
    if (!outcome.changed) return;
    // The static is muted by volume and its source keeps playing, so leaving a band needs no
    // restart.
    if (platform::AudioSource* noise = noise_.Get()) noise->volume = outcome.noiseOn ? 1.0f : 0.0f;
    if (outcome.hideContactButton)
        if (platform::GameObject* button = contactButton.Get()) button->SetActive(false);
    // A contact's message goes before the empty one; null means there is nothing new to show.
    const DialogNoticeMessage* shown = outcome.shown ? outcome.shown : outcome.showEmpty ? &tuner_.EmptyMessage() : nullptr;
    if (outcome.band != loggedBand_ || shown) {
        loggedBand_ = outcome.band;
        platform::Log::Info("[Radio] Band " + std::string(RadioMessageTypeName(outcome.band)) + ": " +
                                (shown ? shown->title : std::string("nothing to hear")),
                            this);
    }
    if (shown) {
        // The message goes the way of every notice, so the list hears it once.
        DialogNoticeMessage copy = *shown;
        copy.Show();
    }
}

void RadioUI::AddMessage(const DialogNoticeMessage& message, bool clear, std::int32_t background,
                         RadioMessageType type) {
    // Tested before the clearing, so a message without text leaves the current lines in place.
    if (message.TranslatedMessage().empty()) return;
    const platform::ScrollRect* scroll = scrollView.Get();
    const platform::Scrollbar* bar = scroll ? scroll->verticalScrollbar.Get() : nullptr;
    // Read before the list changes, since a new line moves the scroll range. At 0.03 the list
    // follows the new message, at 0.2 it stays where the player scrolled; without a scrollbar it
    // never follows.
    const bool atBottom = bar && bar->Value() < kBottom;
    if (clear && lines_) lines_->DestroyAll();
    if (lines_) {
        if (TraderItemUI* line = lines_->Get()) {
            if (platform::RectTransform* container = listContainer.Get()) {
                line->GetTransform().SetParent(&container->GetTransform(), false);
                inventory::InventoryUIUtility::ResetTransform(line->GetTransform());
            }
            line->Repaint(message, background);
            // The line is painted with the message first, and its trader items are shown after
            // that.
            if (type == RadioMessageType::Trader) line->ShowTraderItems();
        }
        if (platform::AudioSource* sound = newMessageSound.Get()) sound->Play();
    }
    if (atBottom) ScrollToBottom();
}

void RadioUI::ScrollToBottom() {
    // A normalised position of 0 is the bottom of the list, 1 the top.
    if (platform::ScrollRect* scroll = scrollView.Get()) scroll->SetVerticalNormalizedPosition(0);
}

std::vector<TraderItemUI*> RadioUI::Lines() const { return lines_ ? lines_->ActiveObjects() : std::vector<TraderItemUI*>{}; }

// Dial, drag, tuner and logged band start over together, so nothing from the last opening decides
// what the first turn does.
void RadioUI::OnShown() {
    SetDialAngle(0);
    dialDrag_.Reset();
    tuner_.Reset();
    loggedBand_ = RadioMessageType::None;
    DialogNoticeMessage empty = tuner_.EmptyMessage();
    empty.Show();
    if (platform::GameObject* button = contactButton.Get()) button->SetActive(false);
    // Emptied before the search: if the scene has no such object, OnTuned finds no source and
    // leaves the volume alone.
    noise_.Reset();
    if (platform::GameObject* background = platform::GameObject::Find(kNoiseObjectName)) {
        platform::AudioSource* source = background->GetComponent<platform::AudioSource>();
        // A failure to route the sound is logged and goes no further, so the static still plays
        // and the drag threshold below is still lowered.
        try {
            if (source) audio::AudioSettingsBehaviour::Instance().RouteToMusicGroup(source);
        } catch (const std::exception& error) {
            platform::Log::Exception(error, this);
        }
        noise_ = source;
        if (source) {
            // The window may have been closed inside a band, which leaves the volume at 0.
            source->volume = 1;
            if (!source->IsPlaying()) source->Play();
        }
    }
    const std::optional<int> before = SetDragThreshold(kOpenDragThreshold);
    // Kept from the first show alone. With a threshold of 10, a show stores 10 and sets 2; a
    // second show without a hide reads 2 but does not store it, so the hide still gives back 10.
    if (!thresholdBefore_) thresholdBefore_ = before;
}

void RadioUI::OnHidden() {
    // A hide without a show before it (the window's first, instant hide) changes nothing.
    if (!thresholdBefore_) return;
    SetDragThreshold(*thresholdBefore_);
    // Marks the window as closed, so the next show stores the threshold afresh.
    thresholdBefore_.reset();
}

}  // namespace game::radio
