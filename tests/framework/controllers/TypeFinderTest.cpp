#include "framework/controllers/TypeFinder.h"

#include <gtest/gtest.h>

#include "tests/framework/controllers/NotedControllers.h"

namespace frameworktest {
namespace {


TEST(TypeFinder, SearchesTheRegisteredTypesInOrder) {
    platform::TypeRegistry domain;
    domain.Register<framework::IController>();
    domain.Register<framework::ModellessController>();
    domain.Register<WalletController>();
    domain.Register<IDoor>();
    domain.Register<DoorController>();
    domain.Register<GateController>();

    using Found = std::vector<const platform::TypeInfo*>;
    EXPECT_EQ(framework::TypeFinder::FindDerived<IDoor>(domain),
              (Found{&platform::TypeOf<DoorController>(), &platform::TypeOf<GateController>()}))
        << "never the type itself";
    EXPECT_EQ(framework::TypeFinder::FindDerived<framework::IController>(domain),
              (Found{&platform::TypeOf<framework::ModellessController>(), &platform::TypeOf<WalletController>(),
                     &platform::TypeOf<DoorController>(), &platform::TypeOf<GateController>()}));
    EXPECT_EQ(framework::TypeFinder::FindDerived(domain, "Framework", platform::TypeOf<framework::IController>()),
              (Found{&platform::TypeOf<framework::ModellessController>()}))
        << "only the framework's own module";
    EXPECT_EQ(framework::TypeFinder::FindByName(domain, "GateController"), (Found{&platform::TypeOf<GateController>()}));
    EXPECT_TRUE(framework::TypeFinder::FindByName(domain, "Tests.Framework.GateController").empty())
        << "a short name, not a full one";
}

} // namespace
} // namespace frameworktest
