#pragma once
// What the radio hears where its dial points. Each contact has a band of five
// degrees either side of its angle; turning into a band shows that contact's
// message once (staying in the band shows nothing more), turning out of every
// band brings the static back with the empty message. The trader's band also
// marks the trader's radio message as heard. The event-site band answers only
// while the story has announced a site, with that site's message; the plot
// and quest bands have no message of their own, so they only silence the
// static.

#include <array>
#include <vector>

#include "game/progression/radio/DialogNoticeMessage.h"
#include "game/progression/radio/RadioMessageType.h"

namespace game {

class GameManagerRadioController;

struct RadioBand {
    RadioMessageType kind;
    float angle;
};

class RadioTuner {
public:
    static constexpr float kBandHalfWidth = 5;
    static const std::array<RadioBand, 6>& Bands();
    // The first band holding the angle (read in [0, 360)), else None.
    static RadioMessageType BandAt(float dialZ);

    // What one tuning did; the window applies it.
    struct Outcome {
        RadioMessageType band = RadioMessageType::None;  // where the dial stands
        bool changed = false;                        // the band differed from the current contact
        const DialogNoticeMessage* shown = nullptr;  // the message to show
        bool noiseOn = false;                        // the static plays again
        bool hideContactButton = false;
        bool showEmpty = false;                      // the empty message shows
    };

    RadioTuner();

    const DialogNoticeMessage& EmptyMessage() const { return empty_; }
    const std::vector<DialogNoticeMessage>& Messages() const { return messages_; }
    RadioMessageType CurrentContact() const { return current_; }
    void Reset() { current_ = RadioMessageType::None; }

    // The dial stands at dialZ degrees; radio gives the announced sites and
    // takes the trader's flag (none: nothing is announced).
    Outcome Tune(float dialZ, GameManagerRadioController* radio);

private:
    const DialogNoticeMessage* FirstOf(RadioMessageType type, const std::string* miniType = nullptr) const;

    DialogNoticeMessage empty_;
    std::vector<DialogNoticeMessage> messages_;
    RadioMessageType current_ = RadioMessageType::None;
};

}  // namespace game
