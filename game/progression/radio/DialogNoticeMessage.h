#pragma once
// One notice for the radio's list: a title and a message (localisation keys,
// shown translated, or as written without a translation), whether showing it
// clears the list first, its background style, its kind and a mini type (for
// event sites, the site's key). Showing it hands it to the radio window while
// one exists (IRadioMessageList); without one nothing happens.

#include <cstdint>
#include <string>
#include <vector>

#include "game/progression/radio/RadioMessageType.h"

namespace game {

class DialogNoticeMessage {
public:
    DialogNoticeMessage() = default;
    DialogNoticeMessage(std::string titleKey, std::string messageKey, RadioMessageType type, std::string miniType = {})
        : title(std::move(titleKey)), message(std::move(messageKey)), Type(type), MiniType(std::move(miniType)) {}

    std::string title;
    std::string message;
    bool clear = true;
    std::int32_t Background = 1;
    RadioMessageType Type = RadioMessageType::None;
    std::string MiniType;
    std::vector<std::string> Parameters;

    // The key's translation, or the key itself when it has none.
    std::string TranslatedTitle() const { return Translate(title); }
    std::string TranslatedMessage() const { return Translate(message); }

    // Keeps non-empty parameters, then adds the message to the radio's list.
    void Show(std::vector<std::string> parameters = {});

    static std::string Translate(const std::string& key);
    // "{0}", "{1}", ... in format replaced by the arguments; a placeholder
    // without an argument stays as written.
    static std::string Format(const std::string& format, const std::vector<std::string>& arguments);
};

// The radio window's side of DialogNoticeMessage::Show; the live window
// serves it on the running engine.
class IRadioMessageList {
public:
    virtual void AddMessage(const DialogNoticeMessage& message, bool clear, std::int32_t background,
                            RadioMessageType type) = 0;

    static IRadioMessageList* Current();
    static void Serve(IRadioMessageList* list);

protected:
    ~IRadioMessageList() = default;
};

}  // namespace game
