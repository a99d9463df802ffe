#pragma once
// The base of every per-object save component. The location save manager asks
// an object's saver for its state text when it writes the location record
// and hands the same text back to LoadData once the object stands at its
// saved place again.
//
// The state text is the key/value form {"items":[{"key":"…","value":"…"}]},
// compact, the pairs in the order the saver added them. Every value is text:
// integers in invariant decimal, floats as the shortest text that reads back
// to the same float, booleans "True"/"False" (read back ignoring case).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// The saver's pairs in the order they were added; a key appears once.
class SavedPairs {
public:
    void Set(std::string key, std::string value);
    const std::string* Find(std::string_view key) const&;
    // The text found lives in the pairs: finding in a temporary would dangle.
    const std::string* Find(std::string_view key) const&& = delete;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    bool Empty() const { return pairs_.empty(); }
    std::size_t Size() const { return pairs_.size(); }
    const std::vector<std::pair<std::string, std::string>>& Pairs() const { return pairs_; }

    void SetInt(std::string key, std::int64_t value);
    void SetFloat(std::string key, float value);
    void SetBool(std::string key, bool value);
    // None when the key is missing or its text is not of the type.
    std::optional<std::int64_t> Int(std::string_view key) const;
    std::optional<float> Float(std::string_view key) const;
    std::optional<bool> Bool(std::string_view key) const;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

class SaverLoaderObjectBase : public platform::Behaviour {
    HF_TYPE_BODY(SaverLoaderObjectBase)
public:
    // Set: the location save manager leaves the whole object out of the record.
    bool DontSave = false;

    virtual std::string GetSaveData() { return {}; }
    virtual void LoadData(const std::string& jsonData) { (void)jsonData; }

    static std::string ToJson(const SavedPairs& pairs);
    // Throws FormatError for a text that is not the key/value form.
    static SavedPairs FromJson(std::string_view json);
    // "" and "{}" hold nothing to restore.
    static bool IsNothing(std::string_view json) { return json.empty() || json == "{}"; }
};
HF_TYPE(SaverLoaderObjectBase, "Survival.Locations.SaverLoaderObjectBase", HF_BASES(platform::Behaviour),
        .module = "Game", .creatable = false)
HF_RECORD(SaverLoaderObjectBase, DontSave)

} // namespace game
