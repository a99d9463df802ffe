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

}  // namespace game::general
