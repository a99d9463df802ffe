#pragma once
// Small shared bases of configuration rows: rows keyed by a 64-bit id (the
// quest and task tables), rows keyed by a text id, weighted text-id rows, and
// rows that carry a table of named text parameters read typed on demand.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/config/IConfigData.h"
#include "game/core/Weighted.h"
#include "platform/codec/Record.h"

namespace game {

// JSON key "id".
struct LongIdEntity : framework::IIdentified<std::int64_t> {
    std::int64_t id = 0;
    std::int64_t GetId() const override { return id; }
    std::int64_t Id() const { return id; }
};
HF_RECORD(LongIdEntity, id)

// JSON key "id".
struct StringIdConfig : framework::IIdentified<std::string> {
    StringIdConfig() = default;
    explicit StringIdConfig(std::string identifier) : id(std::move(identifier)) {}
    std::string id;
    std::string GetId() const override { return id; }
};
HF_RECORD(StringIdConfig, id)

// JSON keys "id" and "Weight".
struct WeightedStringIdConfig : StringIdConfig, IWeighted {
    WeightedStringIdConfig() = default;
    WeightedStringIdConfig(std::string identifier, float weight) : StringIdConfig(std::move(identifier)), Weight(weight) {}
    float Weight = 0.f;
    float GetWeight() const override { return Weight; }
};
HF_RECORD_DERIVED(WeightedStringIdConfig, StringIdConfig, Weight)

// Named text parameters (JSON key "parameters"), read as text, int or float.
// Numbers are parsed the invariant way; int and float reads are cached per key.
// A missing key throws KeyNotFoundError "<configName> does not contain parameter
// '<key>' in config data"; a text that is not a number throws FormatError.
template <class TKey>
class ParametersConfig {
public:
    std::map<TKey, std::string> parameters;

    const std::string& GetRaw(const TKey& key) const;
    const std::string& GetString(const TKey& key) const { return GetRaw(key); }
    std::int32_t GetInt(const TKey& key) const;
    float GetFloat(const TKey& key) const;
    // result 0 and false when the key is absent; not cached.
    bool TryGetFloat(const TKey& key, float& result) const;

    // How often a text was parsed (the caches make repeated reads free).
    std::size_t ParseCount() const { return parses_; }

protected:
    virtual std::string ConfigName() const { return "ParametersConfig"; }

public:
    virtual ~ParametersConfig() = default;

private:
    mutable std::map<TKey, float> floats_;
    mutable std::map<TKey, std::int32_t> ints_;
    mutable std::size_t parses_ = 0;
};

extern template class ParametersConfig<std::string>;

} // namespace game
