#pragma once
// Values that patches hand to the objects that need them after a migration,
// by key, kept in the migration record as JSON ({"ForestScene": 3, ...}: keys
// by name). One store per run: the game core owns it and makes it the
// engine's current store, so fields find it; a field asks once for its value
// when it is made, and the store remembers the field (weakly) to tell it of
// every later SetValue of its key.
//
// Values are JSON scalars: a flag, a whole number, a fraction or a text.
// Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/migration/MigrationData.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

namespace game {

// Stored by name.
enum class MigratableKey : std::int32_t { ForestScene = 0, MineScene = 1 };
HF_ENUM(MigratableKey, ForestScene, MineScene)

using MigratableScalar = std::variant<bool, std::int64_t, double, std::string>;

// The key's name ("ForestScene"), or its number.
std::string MigratableKeyName(MigratableKey key);
// "Boolean", "Int64", "Double" or "String".
std::string_view MigratableKindName(const MigratableScalar& value);

class MigratableField;

class MigratableValuesStore {
public:
    // The run's store, or null before the game core made one.
    static MigratableValuesStore* Current();
    static void SetCurrent(MigratableValuesStore* store);

    void SetValue(MigratableKey key, MigratableScalar value);
    // Empty or absent text: a fresh empty map, true. Otherwise the map read
    // from the text replaces the old one; text that does not read (or reads as
    // nothing) is logged and the old map stays (false).
    bool Load(const std::optional<std::string>& json);
    std::string ToJson() const;

    // The value of `key` for `field`, which is remembered (once) for later changes.
    std::optional<MigratableScalar> Provide(MigratableField& field, MigratableKey key);
    const std::map<MigratableKey, MigratableScalar>& Values() const { return values_; }

private:
    std::map<MigratableKey, MigratableScalar> values_;
    std::vector<platform::WeakRef<MigratableField>> fields_;
};

// A value an object takes from the migration. Constructing one without a value
// for its key throws MigrationError.
class MigratableField : public platform::Object {
public:
    MigratableKey Key() const { return key_; }
    // A later SetValue of the key.
    virtual void OnValueChanged(const std::optional<MigratableScalar>& newValue) = 0;

protected:
    explicit MigratableField(MigratableKey key) : key_(key) {}
    // Algorithm of every field: ask the current store; none or no value throws.
    MigratableScalar Fetch();
    [[noreturn]] void ThrowNoValue() const;

private:
    MigratableKey key_;
};

template <class T>
class MigratableValue final : public MigratableField {
public:
    explicit MigratableValue(MigratableKey key) : MigratableField(key) {
        MigratableScalar value = Fetch();
        if (!std::holds_alternative<T>(value))
            throw MigrationError("Value of type '" + std::string(MigratableKindName(value)) + "' for the key '" +
                                 MigratableKeyName(key) + "' can not be converted to '" +
                                 std::string(MigratableKindName(MigratableScalar(T{}))) + "'.");
        value_ = std::get<T>(std::move(value));
    }

    const T& Value() const { return value_; }
    void OnValueChanged(const std::optional<MigratableScalar>& newValue) override {
        if (!newValue || !std::holds_alternative<T>(*newValue)) ThrowNoValue();
        value_ = std::get<T>(*newValue);
    }

private:
    T value_{};
};

} // namespace game
