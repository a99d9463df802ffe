#pragma once
// Where a type's packaged resource lives and what its file is called.
//
// A class declares it next to its definition, at namespace scope in its own
// namespace, after its HF_TYPE:
//
//   HF_RESOURCE_PATH(GameSettings)             // in "Singletons"
//   HF_RESOURCE_PATH_IN(BalanceTables, "Configs")
//
// A derived class without a declaration of its own inherits its nearest
// declared base's (AttributeUtils::GetResourcePathAttribute<T>), which still
// names the declaring class. The packaged resources are content/resources; the
// extension follows the kind of the type (ResourcePathUtils::GetExtension).

#include <string>
#include <string_view>

#include "platform/runtime/TypeInfo.h"

namespace framework {

class ResourcePathAttribute {
public:
    static constexpr std::string_view kDefaultFolder = "Singletons";

    explicit ResourcePathAttribute(const platform::TypeInfo& type);
    // A non-empty folderName replaces the default folder; an empty one keeps it.
    ResourcePathAttribute(const platform::TypeInfo& type, std::string_view folderName);

    const std::string& Folder() const { return folder_; }
    const std::string& Extension() const { return extension_; }
    const std::string& Name() const { return name_; }
    // "Folder/Name": the load path inside the packaged resources, without extension.
    std::string ResourcesPath() const;
    // "content/resources/Folder/Name" + suffix + extension: the resource file in the project.
    std::string GetAssetPath(std::string_view suffix) const;

private:
    std::string folder_;
    std::string extension_;
    std::string name_;
};

}  // namespace framework

// Declares Type's resource path in the default folder, or in Folder.
#define HF_RESOURCE_PATH(Type)                                             \
    inline ::framework::ResourcePathAttribute HfResourcePathOf(const Type*) { \
        return ::framework::ResourcePathAttribute(::platform::TypeOf<Type>()); \
    }
#define HF_RESOURCE_PATH_IN(Type, Folder)                                              \
    inline ::framework::ResourcePathAttribute HfResourcePathOf(const Type*) {             \
        return ::framework::ResourcePathAttribute(::platform::TypeOf<Type>(), Folder); \
    }
