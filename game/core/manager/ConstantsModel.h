#pragma once
// Single tuning values (a shop entry id, a limit, a delay, a switch, a date)
// that are not worth a table of their own: one balance table of name/value
// text pairs, read typed by name. Texts convert the invariant way: integers as
// decimal digits with an optional sign, floats with a point, booleans as
// true/false in any letter case, texts as they stand.
//
// The table arrives through the balance injection (a later row of one name
// replaces an earlier one); Initialize then adds every default pair the table
// does not hold. Nothing is saved.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/models/Model.h"
#include "game/core/manager/ProgressViews.h"
#include "platform/codec/Record.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
}

namespace game {

// One row of the constants table: content/balance/ConstantConfig.json (by simple name).
struct ConstantConfig {
    std::string Name;
    std::string Value;
};
HF_RECORD(ConstantConfig, Name, Value)
HF_TYPE(ConstantConfig, "game.ConstantConfig", HF_NO_BASES)

// A present value that does not convert throws platform::FormatError naming
// the key and the text: that is bad balance data, not a missing constant.
template <class T>
T ConvertConstant(std::string_view key, const std::string& text);
template <>
std::int32_t ConvertConstant<std::int32_t>(std::string_view key, const std::string& text);
template <>
float ConvertConstant<float>(std::string_view key, const std::string& text);
template <>
bool ConvertConstant<bool>(std::string_view key, const std::string& text);
template <>
std::string ConvertConstant<std::string>(std::string_view key, const std::string& text);

class IConstantsReader {
public:
    virtual ~IConstantsReader() = default;

    // The value of the key; a missing key logs "Can't find <key> constant" and
    // gives T's default (0, 0.0, false or empty text).
    template <class T>
    T ReadConfigValue(std::string_view key) const {
        if (const std::string* text = FindText(key)) return ConvertConstant<T>(key, *text);
        LogMissing(key);
        return T{};
    }

    // A date-time written with "/" or "." between the date's parts
    // ("2030/12/31 23:59:59"): every "/" is read as "." and the text parsed
    // the invariant way. A missing key logs as ReadConfigValue does, a text
    // that is no date-time logs the key and the text; both read as none.
    std::optional<platform::DateTime> ReadConfigDateTime(std::string_view key) const;

    // False and T's default for a missing key, logging nothing.
    template <class T>
    bool TryReadConfigValue(std::string_view key, T& value) const {
        if (const std::string* text = FindText(key)) {
            value = ConvertConstant<T>(key, *text);
            return true;
        }
        value = T{};
        return false;
    }

protected:
    virtual const std::string* FindText(std::string_view key) const = 0;

private:
    static void LogMissing(std::string_view key);
};

class ConstantsModel : public framework::Model,
                       public framework::IBalanceHandler<ConstantConfig>,
                       public IConstantsReader,
                       public IBalanceConstants {
    HF_TYPE_BODY(ConstantsModel)
public:
    // Pairs that stand in for keys the table lacks. Reads see them from
    // Initialize on; given after it, they count at once.
    void SetDefaults(std::vector<std::pair<std::string, std::string>> defaults);

    void InjectBalance(std::vector<ConstantConfig> rows) override;
    void Initialize() override;

    const std::vector<ConstantConfig>& Rows() const { return rows_; }

    // An integer constant for the progress controllers; nullopt when missing.
    std::optional<std::int32_t> FindInt(std::string_view name) const override;

protected:
    const std::string* FindText(std::string_view key) const override;

private:
    void AddDefaults();

    std::vector<std::pair<std::string, std::string>> defaults_;
    bool initialized_ = false;
    std::vector<ConstantConfig> rows_;
    std::map<std::string, std::string, std::less<>> values_;
};

HF_TYPE(ConstantsModel, "game.ConstantsModel", HF_BASES(framework::Model))

// Adds the constants row type to the balance layer.
void RegisterConstantsBalanceTypes(framework::BalanceTypes& types);

} // namespace game
