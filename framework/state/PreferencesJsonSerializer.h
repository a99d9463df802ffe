#pragma once
// Keeps each data type as one compact JSON text in the preferences store, under
// the type's declared key or its full name. Nothing stored loads as "[]" for a
// sequence type and "{}" for a record (an empty list, a default object); other
// types load their default value. Writing an empty text or "{}" logs an
// exception with that text and stores it anyway. A stored text that cannot be
// read as its type is logged with its key, moved to a side key (see
// UnreadableText.h) and loads as if nothing were stored.
//
// Each write reaches the store at once; flushing it to disk is the save point's
// business.

#include "framework/state/ISerializer.h"

namespace framework {

class PreferencesJsonSerializer : public SerializerBase {
public:
    std::shared_ptr<void> Deserialize(const SavedDataType& type) override;
    void Serialize(const void* data, const SavedDataType& type) override;
    using ISerializer::Deserialize;
    using ISerializer::Serialize;
};

} // namespace framework
