#pragma once
// Where the state managers keep their state records: JSON text under a fixed
// key in PrefsStore's string table.
//
// The typed helpers use the records' JSON code (Json::Write / Json::ReadInto of
// the record, instantiated in the record family's .cpp).

#include <string>
#include <string_view>

#include "platform/codec/Json.h"

namespace game {

class IStateProvider {
public:
    virtual ~IStateProvider() = default;

    // The stored text under key; false when there is none or it is empty.
    virtual bool TryGetStateText(std::string_view key, std::string& text) = 0;
    // Stores the text under key, saves the store (snapshot written, platform
    // store flushed) and, with toCloud, writes the snapshot once more for the
    // cloud layer. Failures reach the caller.
    virtual void SaveStateText(std::string_view key, std::string_view text, bool toCloud) = 0;

    // The state read from its stored text; false (state untouched) when nothing
    // is stored. A text that is not the record's JSON throws FormatError.
    template <class T>
    bool TryGetState(std::string_view key, T& state) {
        std::string text;
        if (!TryGetStateText(key, text)) return false;
        platform::Json::ReadInto(text, state);
        return true;
    }
    template <class T>
    void Save(std::string_view key, const T& state, bool toCloud) {
        SaveStateText(key, platform::Json::Write(state), toCloud);
    }

protected:
    IStateProvider() = default;
};

class StateProvider final : public IStateProvider {
public:
    bool TryGetStateText(std::string_view key, std::string& text) override;
    void SaveStateText(std::string_view key, std::string_view text, bool toCloud) override;
};

} // namespace game
