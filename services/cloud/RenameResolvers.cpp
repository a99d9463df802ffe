/*
 * Turns an old type name into its possible new name, and reads and writes resolvers as JSON. Each
 * Resolve answers with one name or an empty list. The codec tells the classes apart by dynamic
 * type when writing and by "$type" when reading. Both directions use the registered full names, so
 * changing one of those would make stored entries unreadable.
 */
#include "services/cloud/RenameResolvers.h"

#include "platform/codec/JsonRecord.h"
#include "services/core/OutsideClassNameLibrary.h"

namespace services {

std::vector<std::string> ObsoleteRenameResolver::Resolve(const std::string& oldName) const {
    if (oldName == OldName) return {NewName};
    return {};
}

void TestNameResolver::Bind(const platform::TypeRegistry* types, const OutsideClassNameLibrary* names) {
    types_ = types;
    names_ = names;
}

// An unbound resolver, an unknown type or any number of underscores other than one gives an empty
// list. If "Game.Wallet" is registered with the outside name "wallet", "Coins_Game.Wallet" becomes
// "Name_Coins_Type_wallet"; without an outside name the full name is used, giving
// "Name_Coins_Type_Game.Wallet".
std::vector<std::string> TestNameResolver::Resolve(const std::string& oldName) const {
    const std::size_t split = oldName.find('_');
    if (split == std::string::npos || oldName.find('_', split + 1) != std::string::npos) return {};
    const std::string first = oldName.substr(0, split);
    const std::string second = oldName.substr(split + 1);
    const platform::TypeInfo* type = types_ ? types_->FindFull(second) : nullptr;
    if (!type) return {};
    std::string name;
    if (!names_ || !names_->TryGetName(*type, name)) name = std::string(type->fullName);
    return {"Name_" + first + "_Type_" + name};
}

} // namespace services

namespace platform {

void JsonCodec<services::RenameResolverEntry>::Write(nlohmann::ordered_json& out,
                                                     const services::RenameResolverEntry& value) {
    if (const auto* obsolete = dynamic_cast<const services::ObsoleteRenameResolver*>(value.Resolver.get())) {
        Json::WriteValue(out, *obsolete);
        out["$type"] = std::string(TypeOf<services::ObsoleteRenameResolver>().fullName);
    } else if (dynamic_cast<const services::TestNameResolver*>(value.Resolver.get())) {
        out = nlohmann::ordered_json::object();
        out["$type"] = std::string(TypeOf<services::TestNameResolver>().fullName);
    } else {
        out = nullptr;
    }
}

void JsonCodec<services::RenameResolverEntry>::Read(const nlohmann::ordered_json& in,
                                                    services::RenameResolverEntry& value, JsonReadContext& context) {
    if (!in.is_object()) context.Fail("a rename resolver must be an object");
    const auto type = in.find("$type");
    // A "$type" that is not a string becomes an empty name, which matches neither class and ends
    // in the failure below.
    const std::string name = type == in.end() ? std::string(TypeOf<services::ObsoleteRenameResolver>().fullName)
                             : type->is_string() ? type->get<std::string>()
                                                 : std::string();
    if (name == TypeOf<services::ObsoleteRenameResolver>().fullName) {
        // The tag is not a field of the record, so it is removed before the fields are read; this
        // needs a copy because the input is const.
        nlohmann::ordered_json fields = in;
        fields.erase("$type");
        auto resolver = std::make_shared<services::ObsoleteRenameResolver>();
        Json::ReadInto(fields, *resolver, context);
        value.Resolver = std::move(resolver);
    } else if (name == TypeOf<services::TestNameResolver>().fullName) {
        // Starts unbound, so it resolves nothing until Bind gives it a type registry.
        value.Resolver = std::make_shared<services::TestNameResolver>();
    } else {
        context.Fail("unknown rename resolver \"" + name + "\" (known: " +
                     std::string(TypeOf<services::ObsoleteRenameResolver>().fullName) + ", " +
                     std::string(TypeOf<services::TestNameResolver>().fullName) + ")");
    }
}

}  // namespace platform

HF_JSON_INSTANTIATE(services::ObsoleteRenameResolver);
