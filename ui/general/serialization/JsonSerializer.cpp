/*
 * Tracks which object list belongs to the running serializer call and translates engine objects to
 * and from indices in it. Call publishes its context through current under the lock, the Asset and
 * motion codecs reach it through Current, and the destructor restores the previous one.
 */
#include "ui/general/serialization/JsonSerializer.h"

#include <algorithm>

#include "platform/runtime/Errors.h"
#include "ui/general/TessaryLogger.h"
#include "ui/general/serialization/JsonAssetCodec.h"

namespace game::general {
namespace {

// Recursive, so a call started on the same thread inside another does not deadlock.
std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;
    return lock;
}

// Guarded by Lock().
const JsonSerializer::Context* current = nullptr;

std::string Describe(const platform::Object* value) {
    return value ? std::string(platform::TypeOf(*value).shortName) : std::string("null");
}

}  // namespace

// The lock is the first member, so it is held before current is read. A side without a list points
// at the empty fresh_, so neither pointer is null.
JsonSerializer::Call::Call(ObjectReferenceList* writeList, const ObjectReferenceList* readList)
    : lock_(Lock()), previous_(current) {
    context_.hasList = writeList || readList;
    context_.writeList = writeList ? writeList : &fresh_;
    context_.readList = readList ? readList : &fresh_;
    current = &context_;
}

// Runs before lock_ is released, as members are destroyed after this body.
JsonSerializer::Call::~Call() { current = previous_; }

const JsonSerializer::Context* JsonSerializer::Current() { return current; }

void detail::ThrowWrongAssetType(const platform::Object& value) {
    throw platform::ArgumentError("Object of type " + Describe(&value) + " does not fit this asset");
}

void detail::WriteObjectIndex(nlohmann::ordered_json& out, const platform::Object* value) {
    const JsonSerializer::Context* context = JsonSerializer::Current();
    if (!context || !context->hasList) {
        if (!value) {
            out = nullptr;
            return;
        }
        throw platform::FormatError("Engine object " + Describe(value) + " needs an object list");
    }
    ObjectReferenceList& list = *context->writeList;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const platform::WeakRef<platform::Object>& entry) { return entry.Get() == value; });
    // An object already listed reuses its index: writing A, B, A into an empty list gives 0, 1, 0.
    // With a list, null also gets an index, that of an empty entry.
    if (it == list.end()) {
        list.emplace_back(const_cast<platform::Object*>(value));
        it = list.end() - 1;
    }
    out = static_cast<std::int64_t>(it - list.begin());
}

platform::Object* detail::ReadObjectIndex(const nlohmann::ordered_json& in, std::string_view kind,
                                          const platform::Object* currentValue) {
    if (in.is_null()) return nullptr;
    if (!in.is_number_integer()) throw platform::FormatError("Object reference is not an index");
    const std::int64_t index = in.get<std::int64_t>();
    const JsonSerializer::Context* context = JsonSerializer::Current();
    const std::size_t size = context ? context->readList->size() : 0;
    // Without a list the size is 0, so even index 0 is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= size) {
        TessaryLogger::LogError("[JsonSerializer] " + std::string(kind) + " " + Describe(currentValue) +
                                " - not found in database. (index: " + std::to_string(index) + ")");
        throw platform::FormatError("Index out of range " + std::to_string(index));
    }
    // Null when the listed object has since been destroyed; that is not an error.
    return (*context->readList)[static_cast<std::size_t>(index)].Get();
}

}  // namespace game::general
