#pragma once
// The plot status, the radio's level and which radio messages were sent, in
// PrefsStore. The message flags are a text of "0"/"1" characters, one per
// message, addressed from position 1.
#include <cstdint>
#include <string>

#include "game/core/manager/ISaveSection.h"
#include "platform/runtime/Event.h"

namespace game {

class GameManagerRadioController : public SaveSection {
public:
    static constexpr const char* kPlotStatusKey = "PlotStatus";
    static constexpr const char* kEventLocationKey = "EventLocationRadio";
    static constexpr const char* kPlotLocationKey = "PlotLocationRadio";
    static constexpr const char* kQuestLocationKey = "QuestLocationRadio";
    static constexpr const char* kRadioLevelKey = "RadioLvlKey";
    static constexpr const char* kMessagesKey = "RadioMsg";
    static constexpr const char* kDefaultMessages = "0100011";

    using SaveSection::SaveSection;

    std::int32_t PlotStatus() const;
    void SetPlotStatus(std::int32_t value);
    std::string EventLocationRadio() const;
    void SetEventLocationRadio(const std::string& value);
    std::string PlotLocationRadio() const;
    void SetPlotLocationRadio(const std::string& value);
    std::string QuestLocationRadio() const;
    void SetQuestLocationRadio(const std::string& value);
    std::int32_t RadioLvl() const;
    // Stores and announces only a level above the stored one.
    void RaiseRadioLevel(std::int32_t newLvl);

    std::string GetRadioMessageFlags() const;
    // Position msg (from 1) becomes "1" when send > 0, else "0"; a position
    // outside the text throws ArgumentError.
    void SetRadioMessageFlag(std::int32_t msg, std::int32_t send);

    platform::Event<std::int32_t> OnPlotStatusChanged;
    platform::Event<std::int32_t> OnImprovedRadioChange;
};

} // namespace game
