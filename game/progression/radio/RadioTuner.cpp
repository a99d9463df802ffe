/*
 * Decides what the radio does at a dial angle and reports it as an Outcome for the caller to
 * apply; it plays and shows nothing itself. Tune maps the angle to a band, compares that with the
 * remembered contact and looks up a message with FirstOf. The contact is remembered only when a
 * message was found. Outcome::shown points into the tuner's own message list, so it must not
 * outlive the tuner.
 */
#include "game/progression/radio/RadioTuner.h"

#include <exception>

#include "game/core/manager/GameManagerRadioController.h"
#include "game/progression/radio/RadioDial.h"
#include "platform/runtime/Log.h"

namespace game {

const std::array<RadioBand, 6>& RadioTuner::Bands() {
    static const std::array<RadioBand, 6> bands{{
        {RadioMessageType::None, 0},
        {RadioMessageType::Trader, 45},
        {RadioMessageType::Adventure, 85},
        {RadioMessageType::EventLocation, 125},
        {RadioMessageType::PlotLocation, 145},
        {RadioMessageType::QuestLocation, 185},
    }};
    return bands;
}

RadioMessageType RadioTuner::BandAt(float dialZ) {
    const float z = RadioDial::Normalised(dialZ);
    // Both edges count, so the trader at 45 answers from 40 to 50. Angles just below 360 miss the
    // band at 0 but still end as None after the loop.
    for (const RadioBand& band : Bands())
        if (band.angle - kBandHalfWidth <= z && z <= band.angle + kBandHalfWidth) return band.kind;
    return RadioMessageType::None;
}

RadioTuner::RadioTuner()
    : empty_("Radio_Popup/Empty_Title", "Radio_Popup/Empty_Msg", RadioMessageType::None),
      messages_{
          {"Radio_Popup/Adventure_Title", "Radio_Popup/Adventure_Msg", RadioMessageType::Adventure},
          {"Radio_Popup/Trader_Title", "Radio_Popup/Trader_Msg1", RadioMessageType::Trader},
          {"Radio_Popup/Humanitarian_Title", "Radio_Popup/Humanitarian_Msg", RadioMessageType::EventLocation,
           "HumanitarianAssistance"},
          {"Radio_Popup/CarAccident_Title", "Radio_Popup/CarAccident_Msg1", RadioMessageType::EventLocation,
           "AbandonedCamp"},
          {"Radio_Popup/PlaneCrash_Title", "Radio_Popup/PlaneCrash_Msg1", RadioMessageType::EventLocation,
           "MedicalEvent"},
      } {}

// Without a mini type the kind alone decides and the first in list order wins; with one, a key
// that no message carries gives null.
const DialogNoticeMessage* RadioTuner::FirstOf(RadioMessageType type, const std::string* miniType) const {
    for (const DialogNoticeMessage& message : messages_)
        if (message.Type == type && (!miniType || message.MiniType == *miniType)) return &message;
    return nullptr;
}

RadioTuner::Outcome RadioTuner::Tune(float dialZ, GameManagerRadioController* radio) {
    Outcome outcome;
    const RadioMessageType tuned = BandAt(dialZ);
    outcome.band = tuned;
    if (tuned == current_) return outcome;
    outcome.changed = true;
    switch (tuned) {
        case RadioMessageType::Trader:
            // A failure to set the flag is logged and the message still shows, as it does without
            // a radio.
            if (radio) {
                try {
                    radio->SetRadioMessageFlag(1, 0);
                } catch (const std::exception& error) {
                    // A stored flag text too short to hold the trader's flag.
                    platform::Log::Exception(error);
                }
            }
            outcome.shown = FirstOf(RadioMessageType::Trader);
            break;
        case RadioMessageType::Adventure: outcome.shown = FirstOf(RadioMessageType::Adventure); break;
        case RadioMessageType::EventLocation:
        case RadioMessageType::PlotLocation:
        case RadioMessageType::QuestLocation: {
            std::string key;
            // Without a radio the key stays empty, the same as nothing announced.
            if (radio)
                key = tuned == RadioMessageType::EventLocation ? radio->EventLocationRadio()
                      : tuned == RadioMessageType::PlotLocation ? radio->PlotLocationRadio()
                                                                : radio->QuestLocationRadio();
            if (key.empty()) return outcome;  // nothing announced: the contact stays as it was
            outcome.shown = FirstOf(tuned, &key);
            break;
        }
        default: break;
    }
    if (outcome.shown) {
        current_ = tuned;
        return outcome;
    }
    // No message was found. A band with an announced key hides the contact button; outside the
    // contacts the static returns, and that case is reached only when a contact was current, since
    // None against None returned early.
    current_ = RadioMessageType::None;
    if (tuned != RadioMessageType::None) {
        outcome.hideContactButton = true;
    } else {
        outcome.noiseOn = true;
        outcome.showEmpty = true;
    }
    return outcome;
}

}  // namespace game
