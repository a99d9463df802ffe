#include "services/cloud/RenameResolvers.h"

#include "platform/codec/JsonRecord.h"

namespace services {

std::vector<std::string> ObsoleteRenameResolver::Resolve(const std::string& oldName) const {
    if (oldName == OldName) return {NewName};
    return {};
}

} // namespace services

HF_JSON_INSTANTIATE(services::ObsoleteRenameResolver);
