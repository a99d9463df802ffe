#pragma once
// Rebuilds a serialized asset's members from its JSON text and object list
// when the asset is loaded; the busy flag stops a load from re-entering itself.
// (Writing the text is the content tools' business: the game only loads.)

#include <string>

#include "ui/general/serialization/JsonSerializer.h"

namespace game::general {

class BetterSerializationModel {
public:
    template <class T>
    bool Load(const ObjectReferenceList& objectReferences, const std::string& json, T& members) {
        if (isBusy) return false;
        isBusy = true;
        const bool loaded = JsonSerializer::DeserializeTo(members, json, &objectReferences);
        isBusy = false;
        return loaded;
    }

    bool isBusy = false;
};

// The stored form of a serialized asset or component: the JSON text of its
// members, the objects it refers to by index, and the model that loads them.
struct SerializedMembers {
    std::string serializedJson = "{}";
    ObjectReferenceList objectReferences;
    BetterSerializationModel serializationModel;

    template <class T>
    bool LoadInto(T& members) {
        return serializationModel.Load(objectReferences, serializedJson, members);
    }
};

}  // namespace game::general
