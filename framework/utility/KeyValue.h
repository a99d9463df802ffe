#pragma once
// Serialisable key-value pairs. A pair is read through Key() and Value() and
// has no setters: it changes only when the record codec fills it (scene and
// prefab files, saved records) or when a new one is built. Records store the
// two fields as "key" and "value".

#include <cstdint>
#include <string>
#include <utility>

#include "platform/codec/Record.h"

namespace framework {

template <class TKey, class TValue>
class KeyValue {
public:
    KeyValue() = default;
    KeyValue(TKey pairKey, TValue pairValue) : key(std::move(pairKey)), value(std::move(pairValue)) {}

    const TKey& Key() const { return key; }
    const TValue& Value() const { return value; }

    friend bool operator==(const KeyValue&, const KeyValue&) = default;

protected:
    TKey key{};
    TValue value{};
};

class StringPair : public KeyValue<std::string, std::string> {
    HF_RECORD_FRIEND(StringPair)
public:
    using KeyValue::KeyValue;
};
HF_RECORD(StringPair, key, value)

class StringIntPair : public KeyValue<std::string, std::int32_t> {
    HF_RECORD_FRIEND(StringIntPair)
public:
    using KeyValue::KeyValue;
};
HF_RECORD(StringIntPair, key, value)

class IntStringPair : public KeyValue<std::int32_t, std::string> {
    HF_RECORD_FRIEND(IntStringPair)
public:
    using KeyValue::KeyValue;
};
HF_RECORD(IntStringPair, key, value)

class IntPair : public KeyValue<std::int32_t, std::int32_t> {
    HF_RECORD_FRIEND(IntPair)
public:
    using KeyValue::KeyValue;
};
HF_RECORD(IntPair, key, value)

}  // namespace framework
