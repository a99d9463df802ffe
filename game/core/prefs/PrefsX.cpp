/*
 * Packs typed values into the plain integer and string entries of PrefsStore and unpacks them
 * again. Numeric arrays pass through WriteNumbers, which puts a type byte before little-endian
 * words and hands the bytes to Store for Base64 encoding; ReadNumbers reverses this through
 * ReadWords, which checks length and type before a value is built. Single vectors, rotations and
 * colours are saved as float arrays, so they carry the Float type byte and not their own. Bool and
 * string arrays have separate layouts but share the Base64 and logging helpers. The class keeps no
 * state of its own, and the setters change only what PrefsStore holds.
 */
#include "game/core/prefs/PrefsX.h"

#include <bit>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <span>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "platform/codec/Base64.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace game {

namespace {

using Bytes = std::vector<std::byte>;

void Corrupt(std::string_view key) { platform::Log::Error("Corrupt preference file for " + std::string(key)); }

// Appends the word lowest byte first, whatever the byte order of the machine. For example, 513
// (0x00000201) becomes the bytes 01 02 00 00, and WordAt turns them back into 513.
void PutWord(Bytes& bytes, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::byte>((word >> shift) & 0xFFu));
}

// Does no range check: the caller must make sure that offset + 4 does not pass the end of bytes.
std::uint32_t WordAt(const Bytes& bytes, std::size_t offset) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word |= std::to_integer<std::uint32_t>(bytes[offset + i]) << (8 * i);
    return word;
}

// Encoding and storing both sit inside the try, so a standard exception from either one becomes
// the false that the array setters return.
bool Store(std::string_view key, const Bytes& bytes) {
    try {
        PrefsStore::SetString(key, platform::Base64::Encode(bytes));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The stored bytes under key, or none (logged) when the text is not Base64.
std::optional<Bytes> Decode(std::string_view key, std::string_view text) {
    // The decoder reports bad text by throwing. Turning that into an empty optional lets the
    // getters return an empty result, so damaged data does not stop the caller.
    try {
        return platform::Base64::Decode(text);
    } catch (const std::exception&) {
        Corrupt(key);
        return std::nullopt;
    }
}

// Writes count elements of `components` 32-bit words each.
template <class T, class Words>
bool WriteNumbers(std::string_view key, PrefsArrayType type, int components, const std::vector<T>& values,
                  Words words) {
    Bytes bytes;
    // One type byte plus four bytes per component: three Vector2 values take 1 + 4 * 2 * 3 = 25
    // bytes. An empty array still stores its type byte, which keeps it distinct from an absent
    // key.
    bytes.reserve(1 + 4 * static_cast<std::size_t>(components) * values.size());
    bytes.push_back(static_cast<std::byte>(type));
    for (const T& value : values)
        for (std::uint32_t word : words(value)) PutWord(bytes, word);
    return Store(key, bytes);
}

// The stored words of a numeric array of the expected type, or none (logged).
std::optional<std::vector<std::uint32_t>> ReadWords(std::string_view key, PrefsArrayType type, int components) {
    // An absent key is an ordinary case and returns without a log line, unlike the failures below.
    if (!PrefsStore::HasKey(key)) return std::nullopt;
    std::optional<Bytes> bytes = Decode(key, PrefsStore::GetString(key));
    if (!bytes) return std::nullopt;
    const std::size_t stride = 4 * static_cast<std::size_t>(components);
    // The bytes after the type byte must form whole elements. With two components the stride is 8:
    // 25 bytes pass because 24 divides by 8, while 21 bytes are refused because 20 leaves 4. A
    // lone type byte passes as an array of zero elements.
    if (bytes->empty() || (bytes->size() - 1) % stride != 0) {
        Corrupt(key);
        return std::nullopt;
    }
    // The type byte is compared because length alone cannot tell the types apart. Two Vector3
    // values and three Vector2 values both take 25 bytes, and Quaternion and Color have the same
    // element size.
    if (std::to_integer<std::uint8_t>((*bytes)[0]) != static_cast<std::uint8_t>(type)) {
        platform::Log::Error(std::string(key) + " is not a " + std::string(PrefsX::TypeName(static_cast<std::uint8_t>(type))) +
                             " array");
        return std::nullopt;
    }
    std::vector<std::uint32_t> words;
    words.reserve(bytes->size() / 4);
    // Starts at 1 to step over the type byte. The stride check above leaves no partial word at the
    // end.
    for (std::size_t offset = 1; offset + 4 <= bytes->size(); offset += 4) words.push_back(WordAt(*bytes, offset));
    return words;
}

// F and W copy the bit pattern and do not convert the number, so 1.0f travels as 0x3F800000 and
// values such as negative zero keep their exact bits.
float F(std::uint32_t word) { return std::bit_cast<float>(word); }
std::uint32_t W(float value) { return std::bit_cast<std::uint32_t>(value); }

// Turns each run of `components` words into one T. The make function gets a pointer to the first
// word of its run and may read exactly `components` words from there; the loop bound guarantees
// that they exist. A failed read, already logged where needed, gives an empty vector.
template <class T, class Make>
std::vector<T> ReadNumbers(std::string_view key, PrefsArrayType type, int components, Make make) {
    std::vector<T> out;
    auto words = ReadWords(key, type, components);
    if (!words) return out;
    out.reserve(words->size() / static_cast<std::size_t>(components));
    for (std::size_t i = 0; i + static_cast<std::size_t>(components) <= words->size();
         i += static_cast<std::size_t>(components))
        out.push_back(make(&(*words)[i]));
    return out;
}

// A zero or negative size gives an empty vector. Without the test, a negative size would turn into
// a huge unsigned count.
template <class T>
std::vector<T> Defaults(T value, int size) {
    return std::vector<T>(size > 0 ? static_cast<std::size_t>(size) : 0, value);
}

// The order of components in these lambdas is part of the stored format and must match the Make
// functions below. The length of each array must equal the component count passed to WriteNumbers,
// since the reader derives its stride from that count.
auto Vector2Words = [](const platform::Vector2& v) { return std::array<std::uint32_t, 2>{W(v.x), W(v.y)}; };
auto Vector3Words = [](const platform::Vector3& v) { return std::array<std::uint32_t, 3>{W(v.x), W(v.y), W(v.z)}; };
auto QuaternionWords = [](const platform::Quaternion& q) {
    return std::array<std::uint32_t, 4>{W(q.x), W(q.y), W(q.z), W(q.w)};
};
auto ColorWords = [](const platform::Color& c) { return std::array<std::uint32_t, 4>{W(c.r), W(c.g), W(c.b), W(c.a)}; };

// Each Make function reads a fixed number of words with no length to check against, so it may be
// used only with the matching component count in ReadNumbers.
platform::Vector2 MakeVector2(const std::uint32_t* w) { return {F(w[0]), F(w[1])}; }
platform::Vector3 MakeVector3(const std::uint32_t* w) { return {F(w[0]), F(w[1]), F(w[2])}; }
platform::Quaternion MakeQuaternion(const std::uint32_t* w) { return {F(w[0]), F(w[1]), F(w[2]), F(w[3])}; }
platform::Color MakeColor(const std::uint32_t* w) { return {F(w[0]), F(w[1]), F(w[2]), F(w[3])}; }

} // namespace

std::string_view PrefsX::TypeName(std::uint8_t type) {
    // Indexed by the type byte, so the order must follow the values of PrefsArrayType. A new type
    // needs its name added at the same position; a byte of 8 or more falls through to "Unknown".
    static constexpr std::string_view names[] = {"Float",   "Int32",   "Bool",       "String",
                                                 "Vector2", "Vector3", "Quaternion", "Color"};
    return type < std::size(names) ? names[type] : "Unknown";
}

// ---- scalars ----------------------------------------------------------------------------------

bool PrefsX::GetBool(std::string_view name) { return PrefsStore::GetInt(name) == 1; }
// Only a stored 1 counts as true; another integer, such as 2, reads as false even when the default
// is true. The default applies only if the store has no integer for the name.
bool PrefsX::GetBool(std::string_view name, bool defaultValue) {
    return PrefsStore::GetInt(name, defaultValue ? 1 : 0) == 1;
}
bool PrefsX::SetBool(std::string_view name, bool value) {
    try {
        PrefsStore::SetInt(name, value ? 1 : 0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Each half falls back to the matching half of the default on its own, so if just one entry is
// present the result mixes stored and default bits. Both halves go through uint32 before they are
// joined: a low half stored as -1 must widen to 0x00000000FFFFFFFF, as sign extension would
// overwrite the high half.
std::int64_t PrefsX::GetLong(std::string_view key, std::int64_t defaultValue) {
    const auto bits = static_cast<std::uint64_t>(defaultValue);
    const std::string k(key);
    const auto low = static_cast<std::uint32_t>(
        PrefsStore::GetInt(k + "_lowBits", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits))));
    const auto high = static_cast<std::uint32_t>(
        PrefsStore::GetInt(k + "_highBits", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32))));
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

// Splits the bit pattern into two signed entries. For example, 4294967295 is stored as low -1 and
// high 0, and 4294967298 as low 2 and high 1. The two writes are separate, and an exception from
// the store reaches the caller, unlike in SetBool.
void PrefsX::SetLong(std::string_view key, std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    const std::string k(key);
    PrefsStore::SetInt(k + "_lowBits", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
    PrefsStore::SetInt(k + "_highBits", static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
}

// Reads the value as a float array. If the key is absent, damaged or of another array type, or has
// too few elements, the result is the zero vector; elements past the second are ignored.
platform::Vector2 PrefsX::GetVector2(std::string_view key) {
    const auto values = GetFloatArray(key);
    return values.size() < 2 ? platform::Vector2{0, 0} : platform::Vector2{values[0], values[1]};
}
// The default covers only an absent key. A key that is present but unreadable still goes through
// the plain getter and gives its fallback of zeros. The Vector3, Quaternion and Color overloads
// follow the same rule.
platform::Vector2 PrefsX::GetVector2(std::string_view key, platform::Vector2 defaultValue) {
    return PrefsStore::HasKey(key) ? GetVector2(key) : defaultValue;
}
// Stored with the Float type byte, so GetVector2Array refuses this entry, and GetVector2 in turn
// cannot read one written by SetVector2Array.
bool PrefsX::SetVector2(std::string_view key, platform::Vector2 value) { return SetFloatArray(key, {value.x, value.y}); }

platform::Vector3 PrefsX::GetVector3(std::string_view key) {
    const auto values = GetFloatArray(key);
    return values.size() < 3 ? platform::Vector3{0, 0, 0} : platform::Vector3{values[0], values[1], values[2]};
}
platform::Vector3 PrefsX::GetVector3(std::string_view key, platform::Vector3 defaultValue) {
    return PrefsStore::HasKey(key) ? GetVector3(key) : defaultValue;
}
bool PrefsX::SetVector3(std::string_view key, platform::Vector3 value) {
    return SetFloatArray(key, {value.x, value.y, value.z});
}

// Falls back to (0, 0, 0, 1), the identity rotation, because four zeros would not be a rotation.
platform::Quaternion PrefsX::GetQuaternion(std::string_view key) {
    const auto values = GetFloatArray(key);
    return values.size() < 4 ? platform::Quaternion{0, 0, 0, 1}
                             : platform::Quaternion{values[0], values[1], values[2], values[3]};
}
platform::Quaternion PrefsX::GetQuaternion(std::string_view key, platform::Quaternion defaultValue) {
    return PrefsStore::HasKey(key) ? GetQuaternion(key) : defaultValue;
}
bool PrefsX::SetQuaternion(std::string_view key, platform::Quaternion value) {
    return SetFloatArray(key, {value.x, value.y, value.z, value.w});
}

// The fallback has zero alpha as well as zero colour, so a failed read gives transparent black and
// not opaque black.
platform::Color PrefsX::GetColor(std::string_view key) {
    const auto values = GetFloatArray(key);
    return values.size() < 4 ? platform::Color{0, 0, 0, 0} : platform::Color{values[0], values[1], values[2], values[3]};
}
platform::Color PrefsX::GetColor(std::string_view key, platform::Color defaultValue) {
    return PrefsStore::HasKey(key) ? GetColor(key) : defaultValue;
}
bool PrefsX::SetColor(std::string_view key, platform::Color value) {
    return SetFloatArray(key, {value.r, value.g, value.b, value.a});
}

// ---- numeric arrays ---------------------------------------------------------------------------

bool PrefsX::SetIntArray(std::string_view key, const std::vector<std::int32_t>& values) {
    return WriteNumbers(key, PrefsArrayType::Int32, 1, values,
                        [](std::int32_t v) { return std::array<std::uint32_t, 1>{static_cast<std::uint32_t>(v)}; });
}
std::vector<std::int32_t> PrefsX::GetIntArray(std::string_view key) {
    return ReadNumbers<std::int32_t>(key, PrefsArrayType::Int32, 1,
                                     [](const std::uint32_t* w) { return static_cast<std::int32_t>(w[0]); });
}
// The defaults replace only an absent key. A stored empty array stays empty, and so does the
// result for damaged data. The other array getters with a default work the same way.
std::vector<std::int32_t> PrefsX::GetIntArray(std::string_view key, std::int32_t defaultValue, int defaultSize) {
    return PrefsStore::HasKey(key) ? GetIntArray(key) : Defaults(defaultValue, defaultSize);
}

bool PrefsX::SetFloatArray(std::string_view key, const std::vector<float>& values) {
    return WriteNumbers(key, PrefsArrayType::Float, 1, values,
                        [](float v) { return std::array<std::uint32_t, 1>{W(v)}; });
}
std::vector<float> PrefsX::GetFloatArray(std::string_view key) {
    return ReadNumbers<float>(key, PrefsArrayType::Float, 1, [](const std::uint32_t* w) { return F(w[0]); });
}
std::vector<float> PrefsX::GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
    return PrefsStore::HasKey(key) ? GetFloatArray(key) : Defaults(defaultValue, defaultSize);
}

bool PrefsX::SetVector2Array(std::string_view key, const std::vector<platform::Vector2>& values) {
    return WriteNumbers(key, PrefsArrayType::Vector2, 2, values, Vector2Words);
}
std::vector<platform::Vector2> PrefsX::GetVector2Array(std::string_view key) {
    return ReadNumbers<platform::Vector2>(key, PrefsArrayType::Vector2, 2, MakeVector2);
}
std::vector<platform::Vector2> PrefsX::GetVector2Array(std::string_view key, platform::Vector2 defaultValue,
                                                       int defaultSize) {
    return PrefsStore::HasKey(key) ? GetVector2Array(key) : Defaults(defaultValue, defaultSize);
}

bool PrefsX::SetVector3Array(std::string_view key, const std::vector<platform::Vector3>& values) {
    return WriteNumbers(key, PrefsArrayType::Vector3, 3, values, Vector3Words);
}
std::vector<platform::Vector3> PrefsX::GetVector3Array(std::string_view key) {
    return ReadNumbers<platform::Vector3>(key, PrefsArrayType::Vector3, 3, MakeVector3);
}
std::vector<platform::Vector3> PrefsX::GetVector3Array(std::string_view key, platform::Vector3 defaultValue,
                                                       int defaultSize) {
    return PrefsStore::HasKey(key) ? GetVector3Array(key) : Defaults(defaultValue, defaultSize);
}

bool PrefsX::SetQuaternionArray(std::string_view key, const std::vector<platform::Quaternion>& values) {
    return WriteNumbers(key, PrefsArrayType::Quaternion, 4, values, QuaternionWords);
}
std::vector<platform::Quaternion> PrefsX::GetQuaternionArray(std::string_view key) {
    return ReadNumbers<platform::Quaternion>(key, PrefsArrayType::Quaternion, 4, MakeQuaternion);
}
std::vector<platform::Quaternion> PrefsX::GetQuaternionArray(std::string_view key, platform::Quaternion defaultValue,
                                                             int defaultSize) {
    return PrefsStore::HasKey(key) ? GetQuaternionArray(key) : Defaults(defaultValue, defaultSize);
}

bool PrefsX::SetColorArray(std::string_view key, const std::vector<platform::Color>& values) {
    return WriteNumbers(key, PrefsArrayType::Color, 4, values, ColorWords);
}
std::vector<platform::Color> PrefsX::GetColorArray(std::string_view key) {
    return ReadNumbers<platform::Color>(key, PrefsArrayType::Color, 4, MakeColor);
}
std::vector<platform::Color> PrefsX::GetColorArray(std::string_view key, platform::Color defaultValue,
                                                   int defaultSize) {
    return PrefsStore::HasKey(key) ? GetColorArray(key) : Defaults(defaultValue, defaultSize);
}

// ---- bool arrays ------------------------------------------------------------------------------

bool PrefsX::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    // Five header bytes (type and count) plus one byte for every eight values or part of eight.
    // Ten values need 5 + 17 / 8 = 7 bytes. All bytes start at zero, so the loop below has to set
    // only the true bits.
    Bytes bytes(5 + (values.size() + 7) / 8, std::byte{0});
    bytes[0] = static_cast<std::byte>(PrefsArrayType::Bool);
    const auto count = static_cast<std::uint32_t>(values.size());
    // The count is stored because the bits are padded to whole bytes; from two data bytes alone a
    // reader could not tell 10 values from 16.
    for (int i = 0; i < 4; ++i) bytes[1 + i] = static_cast<std::byte>((count >> (8 * i)) & 0xFFu);
    // Value i is bit i % 8 of data byte i / 8, so value 9 is bit 1 of bytes[6].
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i]) bytes[5 + i / 8] |= static_cast<std::byte>(1u << (i % 8));
    return Store(key, bytes);
}

std::vector<bool> PrefsX::GetBoolArray(std::string_view key) {
    std::vector<bool> out;
    if (!PrefsStore::HasKey(key)) return out;
    std::optional<Bytes> bytes = Decode(key, PrefsStore::GetString(key));
    if (!bytes) return out;
    // The type byte and the four count bytes must be there before WordAt reads at offset 1.
    if (bytes->size() < 5) {
        Corrupt(key);
        return out;
    }
    if (std::to_integer<std::uint8_t>((*bytes)[0]) != static_cast<std::uint8_t>(PrefsArrayType::Bool)) {
        platform::Log::Error(std::string(key) + " is not a boolean array");
        return out;
    }
    const std::uint32_t count = WordAt(*bytes, 1);
    // A count beyond the stored bits is a damaged record, not a request for
    // billions of false values.
    const std::size_t storedBits = (bytes->size() - 5) * 8;
    if (count > storedBits) {
        Corrupt(key);
        return out;
    }
    // The check above keeps 5 + i / 8 inside the record for each i below count. Padding bits after
    // the last value are not read.
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = (std::to_integer<std::uint8_t>((*bytes)[5 + i / 8]) >> (i % 8)) & 1u;
    return out;
}

std::vector<bool> PrefsX::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
    return PrefsStore::HasKey(key) ? GetBoolArray(key) : Defaults(defaultValue, defaultSize);
}

// ---- string arrays ----------------------------------------------------------------------------

bool PrefsX::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    // The header holds the type and one length per element; the text itself is joined without
    // separators, so the lengths alone mark where elements end. For {"ab", "c|d"} the header is 3,
    // 2, 3 and the stored string is "AwID|abc|d".
    Bytes header;
    header.reserve(1 + values.size());
    header.push_back(static_cast<std::byte>(PrefsArrayType::String));
    std::string joined;
    for (const std::string& value : values) {
        const std::size_t units = platform::Utf16Length(value);
        // A length has to fit in one byte. The refusal comes before anything is stored, so one
        // long element rejects the whole array and leaves the earlier entry as it was.
        if (units > 255) {
            platform::Log::Error("Strings cannot be longer than 255 characters when setting " + std::string(key));
            return false;
        }
        header.push_back(static_cast<std::byte>(units));
        joined += value;
    }
    try {
        PrefsStore::SetString(key, platform::Base64::Encode(header) + "|" + joined);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> PrefsX::GetStringArray(std::string_view key) {
    std::vector<std::string> out;
    if (!PrefsStore::HasKey(key)) return out;
    const std::string stored = PrefsStore::GetString(key);
    // Base64 text has no '|', so the first one is the separator even when elements contain that
    // character. One header byte already encodes to four characters, so a bar before index 4
    // cannot follow a valid header.
    const std::size_t bar = stored.find('|');
    if (bar == std::string::npos || bar < 4) {
        Corrupt(key);
        return out;
    }
    std::optional<Bytes> header = Decode(key, std::string_view(stored).substr(0, bar));
    if (!header) return out;
    if (header->empty() || std::to_integer<std::uint8_t>((*header)[0]) != static_cast<std::uint8_t>(PrefsArrayType::String)) {
        platform::Log::Error(std::string(key) + " is not a string array");
        return out;
    }
    const std::string_view text = std::string_view(stored).substr(bar + 1);
    // Lengths and positions count UTF-16 units, not the bytes of the std::string, so the text must
    // be measured and cut with the Utf16 helpers.
    const std::size_t available = platform::Utf16Length(text);
    std::size_t position = 0;
    out.reserve(header->size() - 1);
    for (std::size_t i = 1; i < header->size(); ++i) {
        const auto length = std::to_integer<std::size_t>((*header)[i]);
        // If the lengths ask for more text than is stored, the elements read so far are dropped
        // too, so the caller gets either the whole array or none. With lengths 2 and 3 and four
        // units of text, the second element fails because 2 + 3 > 4. Surplus text after the last
        // element is ignored.
        if (position + length > available) {
            Corrupt(key);
            return {};
        }
        out.push_back(platform::Utf16Substring(text, position, length));
        position += length;
    }
    return out;
}

std::vector<std::string> PrefsX::GetStringArray(std::string_view key, std::string_view defaultValue, int defaultSize) {
    return PrefsStore::HasKey(key) ? GetStringArray(key) : Defaults(std::string(defaultValue), defaultSize);
}

// ---- inspection and renames -------------------------------------------------------------------

void PrefsX::ShowArrayType(std::string_view key) {
    const std::string stored = PrefsStore::GetString(key);
    if (stored.empty()) return;
    const std::size_t bar = stored.find('|');
    std::optional<Bytes> bytes = Decode(key, bar == std::string::npos ? std::string_view(stored)
                                                                       : std::string_view(stored).substr(0, bar));
    if (!bytes || bytes->empty()) return;
    platform::Log::Info(std::string(key) + " is a " + std::string(TypeName(std::to_integer<std::uint8_t>((*bytes)[0]))) +
                        " array");
}

bool PrefsX::RenameString(std::string_view nameToChange, std::string_view newName) {
    if (nameToChange.empty() || newName.empty()) return false;
    const PrefsTables* tables = PrefsStore::Tables();
    const std::string* value = tables ? tables->FindString(nameToChange) : nullptr;
    if (!value) return false;
    // Renaming a key to itself must not delete it.
    if (nameToChange == newName) return true;
    // FindString points into the table, so the text is copied before the tables change. The new
    // entry is written before the old one is deleted: if the write throws, the old value is still
    // there.
    const std::string copy = *value;
    PrefsStore::SetString(newName, copy);
    PrefsStore::DeleteKey(nameToChange);
    return true;
}

bool PrefsX::RenameInt(std::string_view nameToChange, std::string_view newName) {
    if (nameToChange.empty() || newName.empty()) return false;
    // The store gives back the default for an absent key, so this value doubles as the sign that
    // there is no integer to move.
    constexpr std::int32_t kMissing = std::numeric_limits<std::int32_t>::max();
    const std::int32_t value = PrefsStore::GetInt(nameToChange, kMissing);
    if (value == kMissing) return false;
    if (nameToChange == newName) return true;
    PrefsStore::SetInt(newName, value);
    PrefsStore::DeleteKey(nameToChange);
    return true;
}

bool PrefsX::RenameFloat(std::string_view nameToChange, std::string_view newName) {
    if (nameToChange.empty() || newName.empty()) return false;
    const PrefsTables* tables = PrefsStore::Tables();
    // Asks the table for presence and does not compare with a marker value, so any stored float
    // can be moved, zero included. The test precedes the same-name shortcut, so renaming an absent
    // key to itself returns false.
    if (!tables || !tables->HasFloat(nameToChange)) return false;
    if (nameToChange == newName) return true;
    PrefsStore::SetFloat(newName, tables->GetFloat(nameToChange));
    PrefsStore::DeleteKey(nameToChange);
    return true;
}

} // namespace game
