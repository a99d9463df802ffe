#pragma once
// The code module a data migration walks: its types in module order, each with
// the fields that carry a MigrationAttribute, in declaration order. C++ has no
// attributes to read back, so a module lists them explicitly:
//
//   MigrationModule module("Game");
//   module.Add<QuestSaveData>({{"questVersion", {"quests", 3}}});
//
// Only concrete classes that are ISavedData take part in a migration; the
// module records that of every type it is given.

#include <string>
#include <type_traits>
#include <vector>

#include "framework/migration/MigrationAttribute.h"
#include "framework/state/ISerializable.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

// A public field (of an object or of the type) and its mark.
struct MarkedField {
    std::string name;
    MigrationAttribute attribute;
};

class MigrationModule {
public:
    struct Type {
        const platform::TypeInfo* type;
        // A class, not abstract, that implements ISavedData.
        bool isSavedDataClass;
        std::vector<MarkedField> markedFields;
    };

    explicit MigrationModule(std::string name) : name_(std::move(name)) {}

    // Appends a type of the module with its marked fields.
    template <class T>
    MigrationModule& Add(std::vector<MarkedField> markedFields = {}) {
        constexpr bool isSavedDataClass =
            std::is_class_v<T> && !std::is_abstract_v<T> && std::is_base_of_v<ISavedData, T>;
        types_.push_back(Type{&platform::TypeOf<T>(), isSavedDataClass, std::move(markedFields)});
        return *this;
    }

    const std::string& Name() const { return name_; }
    const std::vector<Type>& Types() const { return types_; }

private:
    std::string name_;
    std::vector<Type> types_;
};

} // namespace framework
