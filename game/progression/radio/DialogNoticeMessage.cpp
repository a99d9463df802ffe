/*
 * Turns a notice's keys into text and passes the notice to the list registered on the engine. Show
 * looks that list up at each call, so it can be replaced through Serve between notices. Show does
 * not put Parameters into the text; they travel inside the notice, and Format is the separate step
 * that fills placeholders.
 */
#include "game/progression/radio/DialogNoticeMessage.h"

#include "platform/engine/Engine.h"
#include "platform/localization/LocalizationManager.h"

namespace game {

const char* RadioMessageTypeName(RadioMessageType type) {
    switch (type) {
        case RadioMessageType::Trader: return "Trader";
        case RadioMessageType::Adventure: return "Adventure";
        case RadioMessageType::EventLocation: return "EventLocation";
        case RadioMessageType::PlotLocation: return "PlotLocation";
        case RadioMessageType::QuestLocation: return "QuestLocation";
        case RadioMessageType::Scavenger: return "Scavenger";
        case RadioMessageType::None: break;
    }
    return "None";
}

void DialogNoticeMessage::Show(std::vector<std::string> parameters) {
    if (!parameters.empty()) Parameters = std::move(parameters);
    if (IRadioMessageList* list = IRadioMessageList::Current()) list->AddMessage(*this, clear, Background, Type);
}

std::string DialogNoticeMessage::Translate(const std::string& key) {
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation(key, text)) return text;
    return key;
}

std::string DialogNoticeMessage::Format(const std::string& format, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const std::size_t close = format.find('}', i + 1);
            // One to three digits are accepted, so "{}" and longer numbers stay as text and stoul
            // cannot overflow.
            if (close != std::string::npos && close > i + 1 && close - i <= 4) {
                bool digits = true;
                for (std::size_t k = i + 1; k < close; ++k) digits = digits && format[k] >= '0' && format[k] <= '9';
                if (digits) {
                    const std::size_t index = std::stoul(format.substr(i + 1, close - i - 1));
                    if (index < arguments.size()) {
                        out += arguments[index];
                        // The loop then steps past the closing brace. Inserted text is not scanned
                        // again, so braces inside an argument stay as they are.
                        i = close;
                        continue;
                    }
                }
            }
        }
        // Whatever was not replaced is copied one character at a time, so in "{{0}" the first
        // brace is kept and the second still opens a placeholder.
        out += format[i];
    }
    return out;
}

IRadioMessageList* IRadioMessageList::Current() {
    auto* engine = platform::Engine::CurrentOrNull();
    return engine ? engine->Instance<IRadioMessageList>() : nullptr;
}

void IRadioMessageList::Serve(IRadioMessageList* list) {
    platform::Engine::Current().SetInstance<IRadioMessageList>(list);
}

}  // namespace game
