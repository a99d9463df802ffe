// A radio notice: handed to the radio with its own clear flag, background and
// type while a radio serves, kept to itself without one, and keeping its
// parameters unless new ones are given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/radio/DialogNoticeMessage.h"
#include "tests/game/locations/LocationWorld.h"

namespace {

// Flattens each message into one string: title, text, clear flag, background, type and first
// parameter. Further parameters are left out, and an empty list looks the same as an empty first
// parameter.
class HeardRadio : public game::IRadioMessageList {
public:
    void AddMessage(const game::DialogNoticeMessage& message, bool clear, std::int32_t background,
                    game::RadioMessageType type) override {
        lines.push_back(message.TranslatedTitle() + "|" + message.TranslatedMessage() + "|" + (clear ? "clear" : "keep") + "|" +
                        std::to_string(background) + "|" + std::to_string(static_cast<int>(type)) + "|" +
                        (message.Parameters.empty() ? "" : message.Parameters.front()));
    }
    std::vector<std::string> lines;
};

class DialogNoticeMessageTest : public locationstest::LocationWorld {};

TEST_F(DialogNoticeMessageTest, ANoticeReachesTheRadioOnlyWhileOneServesAndKeepsItsParameters) {
    game::DialogNoticeMessage notice;
    notice.title = "No/Such_Title";
    notice.message = "No/Such_Text";
    notice.Type = game::RadioMessageType::EventLocation;
    notice.Show({"first"});
    EXPECT_EQ(notice.Parameters, std::vector<std::string>{"first"}) << "kept even without a radio";

    HeardRadio radio;
    // The radio is a local served by address, so it is withdrawn with nullptr before the test
    // ends.
    game::IRadioMessageList::Serve(&radio);
    // No list is given, so "first" from the earlier call is sent again.
    notice.Show();
    notice.clear = false;
    // This list is not empty, although its first entry is, so it replaces "first" and the recorded
    // line ends right after the last bar.
    notice.Show({"", "second"});
    game::IRadioMessageList::Serve(nullptr);
    // No radio serves any more, so the record must stay at two lines.
    notice.Show({"third"});
    EXPECT_EQ(radio.lines, (std::vector<std::string>{"No/Such_Title|No/Such_Text|clear|1|3|first",
                                                     "No/Such_Title|No/Such_Text|keep|1|3|"}))
        << "untranslated keys show as written; an empty list keeps the parameters";
}

}  // namespace
