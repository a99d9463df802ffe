#pragma once
// Records to compact JSON and back, with engine objects (Asset<T> members)
// written as indices into an object list the caller keeps beside the text.
// Records go through their field lists (platform::Json); the record family's
// .cpp instantiates them with HF_JSON_INSTANTIATE and includes JsonAssetCodec.h.
//
// Each call holds one class-wide lock, since the running call's list is shared
// with the Asset codec. A call without a list uses a fresh empty one of its own:
// a reference never lands in another call's list, and a non-null engine object
// in such a call is an error (none is written as null). A failed read leaves
// the target unchanged: the text is read into a copy that replaces the target
// only when the whole read succeeded.

#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Json.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Log.h"
#include "ui/general/serialization/Asset.h"

namespace game::general {

class JsonSerializer {
public:
    // The JSON text, or nullopt after logging "Couldn't serialize type <name> - <message>".
    template <class T>
    static std::optional<std::string> Serialize(const T& value, ObjectReferenceList* objectReferences = nullptr) {
        Call call(objectReferences, nullptr);
        try {
            return platform::Json::Write(value);
        } catch (const std::exception& error) {
            platform::Log::Error("Couldn't serialize type " + std::string(NameOf<T>()) + " - " + error.what());
            return std::nullopt;
        }
    }

    // Fills obj from json; false after logging "Couldn't deserialize type <name> - <message>",
    // with obj unchanged. Members the text does not name keep their values.
    template <class T>
    static bool DeserializeTo(T& obj, std::string_view json, const ObjectReferenceList* objectReferences = nullptr) {
        Call call(nullptr, objectReferences);
        try {
            T read = obj;
            platform::Json::ReadInto(json, read);
            obj = std::move(read);
            return true;
        } catch (const std::exception& error) {
            platform::Log::Error("Couldn't deserialize type " + std::string(NameOf<T>()) + " - " + error.what());
            return false;
        }
    }

    // The running call's lists (for the Asset codec); null outside a call.
    struct Context {
        ObjectReferenceList* writeList = nullptr;
        const ObjectReferenceList* readList = nullptr;
        // Whether the caller gave a list; without one engine objects are refused.
        bool hasList = false;
    };
    static const Context* Current();

private:
    class Call {
    public:
        Call(ObjectReferenceList* writeList, const ObjectReferenceList* readList);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        std::unique_lock<std::recursive_mutex> lock_;
        ObjectReferenceList fresh_;
        Context context_;
        const Context* previous_;
    };

    template <class T>
    static std::string_view NameOf() {
        if constexpr (platform::IsRecord<T>) {
            return platform::Record<T>::Name();
        } else {
            return "value";
        }
    }
};

}  // namespace game::general
