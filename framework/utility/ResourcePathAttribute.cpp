/*
 * Settles folder, file name and extension once, when the attribute is built from a type, and later
 * joins them into either a load path or a project file path. ResourcePathUtils supplies the
 * extension by kind of type and the joining rule that both path forms share.
 */
#include "framework/utility/ResourcePathAttribute.h"

#include "framework/utility/ResourcePathUtils.h"
#include "platform/assets/DataAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace framework {

ResourcePathAttribute::ResourcePathAttribute(const platform::TypeInfo& type)
    : folder_(kDefaultFolder), extension_(ResourcePathUtils::GetExtension(type)), name_(type.shortName) {}

ResourcePathAttribute::ResourcePathAttribute(const platform::TypeInfo& type, std::string_view folderName)
    : ResourcePathAttribute(type) {
    // The delegated constructor has already set all three fields, so the folder is the one thing
    // left to replace here.
    if (!folderName.empty()) folder_ = folderName;
}

std::string ResourcePathAttribute::ResourcesPath() const {
    return ResourcePathUtils::JoinPath(folder_, name_);
}

std::string ResourcePathAttribute::GetAssetPath(std::string_view suffix) const {
    using ResourcePathUtils::JoinPath;
    // The suffix goes onto the name before joining, so no slash separates them: folder "Configs",
    // name "Tables", suffix "_b" and a data asset give
    // "content/resources/Configs/Tables_b.asset.json".
    return JoinPath(JoinPath(ResourcePathUtils::kAssetRoot, folder_), name_ + std::string(suffix)) + extension_;
}

namespace ResourcePathUtils {

std::string GetExtension(const platform::TypeInfo& type) {
    if (type.IsAssignableTo<platform::DataAsset>()) return std::string(kDataAssetExtension);
    if (type.IsAssignableTo<platform::GameObject>()) return std::string(kPrefabExtension);
    if (type.IsAssignableTo<platform::Component>()) return std::string(kComponentSourceExtension);
    return std::string(kTextExtension);
}

std::string GetAssetPath(const platform::TypeInfo& type) {
    return JoinPath(kAssetRoot, type.shortName) + GetExtension(type);
}

std::string JoinPath(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string joined(a);
    // Avoids a doubled separator: "a/" and "b" give "a/b", just as "a" and "b" do.
    if (joined.back() != '/') joined += '/';
    joined += b;
    return joined;
}

}  // namespace ResourcePathUtils
}  // namespace framework
