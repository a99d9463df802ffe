#pragma once
// Typed values over PrefsStore: booleans, 64-bit integers, vectors, rotations,
// colours and arrays, each kept as one or two ordinary entries so that they ride
// on the store's snapshot. The stored forms are fixed:
// - bool: the integer entry `key` = 1 or 0;
// - 64-bit integer: integers `key`+"_lowBits" and `key`+"_highBits" (bit patterns);
// - Vector2/Vector3/Quaternion (x, y, z, w)/Color (r, g, b, a): float arrays of 2, 3, 4, 4;
// - numeric arrays: the string `key` = Base64 of [type byte][4-byte little-endian
//   values], 1 + 4 x components x count bytes;
// - bool arrays: Base64 of [2][count, 4 bytes LE][bits, least significant first];
// - string arrays: Base64 of [3][one length byte per element, in UTF-16 units] +
//   "|" + the elements concatenated.
// Unreadable stored data is logged at error level and read as empty; nothing
// here throws on bad data.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

enum class PrefsArrayType : std::uint8_t {
    Float = 0,
    Int32 = 1,
    Bool = 2,
    String = 3,
    Vector2 = 4,
    Vector3 = 5,
    Quaternion = 6,
    Color = 7,
};

class PrefsX {
public:
    static bool GetBool(std::string_view name);
    static bool GetBool(std::string_view name, bool defaultValue);
    // False when storing failed.
    static bool SetBool(std::string_view name, bool value);

    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static void SetLong(std::string_view key, std::int64_t value);

    static platform::Vector2 GetVector2(std::string_view key);
    static platform::Vector2 GetVector2(std::string_view key, platform::Vector2 defaultValue);
    static bool SetVector2(std::string_view key, platform::Vector2 value);
    static platform::Vector3 GetVector3(std::string_view key);
    static platform::Vector3 GetVector3(std::string_view key, platform::Vector3 defaultValue);
    static bool SetVector3(std::string_view key, platform::Vector3 value);
    static platform::Quaternion GetQuaternion(std::string_view key);
    static platform::Quaternion GetQuaternion(std::string_view key, platform::Quaternion defaultValue);
    static bool SetQuaternion(std::string_view key, platform::Quaternion value);
    static platform::Color GetColor(std::string_view key);
    static platform::Color GetColor(std::string_view key, platform::Color defaultValue);
    static bool SetColor(std::string_view key, platform::Color value);

    // Array setters return false when storing failed (for strings also when an
    // element is too long). Getters give an empty array when the key is absent
    // or the stored text is invalid; the (defaultValue, defaultSize) forms give
    // defaultSize copies of defaultValue when the key is absent.
    static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   int defaultSize);
    static bool SetIntArray(std::string_view key, const std::vector<std::int32_t>& values);
    static std::vector<std::int32_t> GetIntArray(std::string_view key);
    static std::vector<std::int32_t> GetIntArray(std::string_view key, std::int32_t defaultValue, int defaultSize);
    static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
    static bool SetVector2Array(std::string_view key, const std::vector<platform::Vector2>& values);
    static std::vector<platform::Vector2> GetVector2Array(std::string_view key);
    static std::vector<platform::Vector2> GetVector2Array(std::string_view key, platform::Vector2 defaultValue,
                                                          int defaultSize);
    static bool SetVector3Array(std::string_view key, const std::vector<platform::Vector3>& values);
    static std::vector<platform::Vector3> GetVector3Array(std::string_view key);
    static std::vector<platform::Vector3> GetVector3Array(std::string_view key, platform::Vector3 defaultValue,
                                                          int defaultSize);
    static bool SetQuaternionArray(std::string_view key, const std::vector<platform::Quaternion>& values);
    static std::vector<platform::Quaternion> GetQuaternionArray(std::string_view key);
    static std::vector<platform::Quaternion> GetQuaternionArray(std::string_view key,
                                                                platform::Quaternion defaultValue, int defaultSize);
    static bool SetColorArray(std::string_view key, const std::vector<platform::Color>& values);
    static std::vector<platform::Color> GetColorArray(std::string_view key);
    static std::vector<platform::Color> GetColorArray(std::string_view key, platform::Color defaultValue,
                                                      int defaultSize);

    // Logs key + " is a " + type name + " array" for the stored array's type byte.
    static void ShowArrayType(std::string_view key);

    // Move a value to a new key and delete the old key from all three tables.
    // All fail for an empty name. RenameInt cannot move a stored 2147483647.
    static bool RenameString(std::string_view nameToChange, std::string_view newName);
    static bool RenameInt(std::string_view nameToChange, std::string_view newName);
    static bool RenameFloat(std::string_view nameToChange, std::string_view newName);

    // The name of a type byte ("Float", "Int32", ...); "Unknown" otherwise.
    static std::string_view TypeName(std::uint8_t type);
};

} // namespace game
