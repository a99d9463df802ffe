#pragma once
// The run-time description of one saved data type: its type identity, how its
// JSON is written and read, and how a model's IDataHandler<T> for it is reached.
// SavedDataTypes is the ordered list the state manager walks; a model's data
// types are loaded and saved in that registration order.
//
// A data type T needs HF_TYPE (its full name is the storage key), a field list
// (HF_RECORD) or a JSON form of its own, and its JSON templates instantiated in
// one .cpp of its family (HF_JSON_INSTANTIATE(T)):
//
//   types.Add<WalletData>();
//
// A data type may carry its own storage key in place of its full name:
//   template <> inline constexpr std::string_view framework::kSerializationKey<WalletData> = "wallet";

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/state/IDataHandler.h"
#include "platform/codec/Json.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

// The storage key a data type declares for itself; empty means its full name.
// Declared per type, never inherited.
template <class T>
inline constexpr std::string_view kSerializationKey{};

class SavedDataType {
public:
    virtual ~SavedDataType() = default;
    SavedDataType(const SavedDataType&) = delete;
    SavedDataType& operator=(const SavedDataType&) = delete;

    const platform::TypeInfo& Type() const { return type_; }
    // The key the type declares for itself, or empty.
    std::string_view DeclaredKey() const { return declaredKey_; }
    // Sequences load "[]" and records "{}" when nothing is stored.
    bool IsSequence() const { return isSequence_; }
    bool IsRecord() const { return isRecord_; }

    // Compact JSON of an object of this type.
    virtual std::string Write(const void* data) const = 0;
    // A new object parsed from text; members the type lacks are ignored.
    // Throws platform::FormatError.
    virtual std::shared_ptr<void> Read(std::string_view text) const = 0;
    virtual std::shared_ptr<void> CreateDefault() const = 0;
    virtual std::shared_ptr<void> Clone(const void* data) const = 0;

    // Whether the model implements IDataHandler of this type.
    virtual bool IsHandledBy(const ISerializable& model) const = 0;
    // The model's Data(); the model must handle the type.
    virtual const void* DataOf(const ISerializable& model) const = 0;
    // The model's InjectData with the object (moved out of it).
    virtual void Inject(ISerializable& model, const std::shared_ptr<void>& data) const = 0;

protected:
    SavedDataType(const platform::TypeInfo& type, std::string_view declaredKey, bool isSequence, bool isRecord)
        : type_(type), declaredKey_(declaredKey), isSequence_(isSequence), isRecord_(isRecord) {}

private:
    const platform::TypeInfo& type_;
    std::string_view declaredKey_;
    bool isSequence_;
    bool isRecord_;
};

namespace detail {

template <class T>
concept SequenceData = !std::is_same_v<T, std::string> && requires(const T& value) {
    typename T::value_type;
    value.begin();
    value.end();
};

template <class T>
class SavedDataTypeOf final : public SavedDataType {
public:
    SavedDataTypeOf()
        : SavedDataType(platform::TypeOf<T>(), kSerializationKey<T>, SequenceData<T>, platform::IsRecord<T>) {}

    std::string Write(const void* data) const override { return platform::Json::Write(*static_cast<const T*>(data)); }
    std::shared_ptr<void> Read(std::string_view text) const override {
        auto value = std::make_shared<T>();
        platform::Json::ReadInto(text, *value);
        return value;
    }
    std::shared_ptr<void> CreateDefault() const override { return std::make_shared<T>(); }
    std::shared_ptr<void> Clone(const void* data) const override {
        return std::make_shared<T>(*static_cast<const T*>(data));
    }
    bool IsHandledBy(const ISerializable& model) const override {
        return dynamic_cast<const IDataHandler<T>*>(&model) != nullptr;
    }
    const void* DataOf(const ISerializable& model) const override {
        return &dynamic_cast<const IDataHandler<T>&>(model).Data(DataTag<T>{});
    }
    void Inject(ISerializable& model, const std::shared_ptr<void>& data) const override {
        dynamic_cast<IDataHandler<T>&>(model).InjectData(std::move(*static_cast<T*>(data.get())));
    }
};

} // namespace detail

// The one description of T.
template <class T>
const SavedDataType& DataTypeOf() {
    static const detail::SavedDataTypeOf<T> binding;
    return binding;
}

// The data types a state manager knows, in registration order. Filled by the
// composition root's Register...Types functions before models register.
class SavedDataTypes {
public:
    // Adding a type twice keeps its first place.
    void Add(const SavedDataType& type);
    template <class T>
    void Add() {
        Add(DataTypeOf<T>());
    }

    std::span<const SavedDataType* const> All() const { return all_; }
    const SavedDataType* Find(const platform::TypeInfo& type) const;
    // Changes whenever a type is added, for caches of per-model look-ups.
    std::uint64_t Version() const { return all_.size(); }

private:
    std::vector<const SavedDataType*> all_;
    std::unordered_map<const platform::TypeInfo*, const SavedDataType*> byType_;
};

} // namespace framework
