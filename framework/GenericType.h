#pragma once
// Type declarations for the framework's class templates (Controller<TModel> and
// the like), one per instantiation. The full name is the template's name with the
// argument's short name in brackets, "Architecture.Core.Controller.Controller`1[WalletModel]",
// so that the short name stays "Controller`1[WalletModel]".

#include <string>
#include <string_view>

#include "platform/runtime/TypeInfo.h"

namespace framework::detail {

template <class Generic, class Argument, class... Bases>
const platform::TypeInfo& GenericTypeInfo(std::string_view templateName) {
    static const std::string fullName =
        std::string(templateName) + "`1[" + std::string(platform::TypeOf<Argument>().shortName) + "]";
    static const platform::TypeInfo info = platform::detail::MakeTypeInfo<Generic>(
        fullName, platform::detail::BaseList<Bases...>{}, platform::TypeOptions{.module = "Framework"});
    return info;
}

} // namespace framework::detail
