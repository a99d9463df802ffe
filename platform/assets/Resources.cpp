/*
 * Asks for the current database on each call and keeps no reference, so a newly bound database is
 * used from the next call on.
 */
#include "platform/assets/Resources.h"

#include "platform/runtime/Errors.h"

namespace platform::Resources {

AssetDatabase& Database() {
    AssetDatabase* database = AssetDatabase::Current();
    if (!database) throw InvalidOperationError("No asset database is bound");
    return *database;
}

Object* LoadObject(std::string_view path, const TypeInfo* type) { return Database().LoadObject(path, type); }

} // namespace platform::Resources
