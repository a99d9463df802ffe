// The rename resolvers of the cloud settings: what each yields, and the forms
// the resolver list is read from and written in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codec/JsonRecord.h"
#include "services/cloud/RenameResolvers.h"
#include "services/core/OutsideClassNameLibrary.h"

namespace services {
namespace {

// The first test fills a type registry, loads the class-name library from it and binds both to the
// resolver, which then looks up the type part of an old name. The other two go through JSON, where
// the $type of an entry picks the resolver class. What was read is judged by how it resolves, by
// its class or by the error thrown, not by comparing the written text.
struct NamedData {};
HF_TYPE(NamedData, "Tests.Cloud.NamedData", HF_NO_BASES, .module = "Tests", .stableName = "Named")
struct UnnamedData {};
HF_TYPE(UnnamedData, "Tests.Cloud.UnnamedData", HF_NO_BASES, .module = "Tests")

TEST(RenameResolversTest, TheTestResolverNamesATypeOfTwoPartNames) {
    platform::TypeRegistry types;
    types.Register<NamedData>();
    types.Register<UnnamedData>();
    OutsideClassNameLibrary names;
    // The types have to be registered first, as the library takes its names from the registry in
    // this call.
    names.LoadFromDomain(types);
    TestNameResolver resolver;
    resolver.Bind(&types, &names);

    struct Case {
        const char* oldName;
        std::vector<std::string> yields;
    };
    // Underscores must split the old name into exactly two parts, a name and a type: slot and
    // Tests.Cloud.NamedData give Name_slot_Type_Named. The name may be empty, and a type without a
    // stable name appears under its full name. One part, three parts or an unregistered type yield
    // an empty list, not an error.
    const std::vector<Case> cases = {
        {"slot_Tests.Cloud.NamedData", {"Name_slot_Type_Named"}},
        {"slot_Tests.Cloud.UnnamedData", {"Name_slot_Type_Tests.Cloud.UnnamedData"}},
        {"_Tests.Cloud.NamedData", {"Name__Type_Named"}},
        {"slot_Tests.Cloud.Missing", {}},
        {"a_b_Tests.Cloud.NamedData", {}},
        {"Tests.Cloud.NamedData", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(resolver.Resolve(c.oldName), c.yields) << c.oldName;
    EXPECT_TRUE(TestNameResolver().Resolve("slot_Tests.Cloud.NamedData").empty()) << "unbound";
}

TEST(RenameResolversTest, TheListReadsBothKindsAndTheOlderFormAndWritesThemBack) {
    std::vector<RenameResolverEntry> list;
    // The third entry carries no $type and is read as a pair of old and new name, like the first.
    platform::Json::ReadInto(R"([{"$type": "Services.Cloud.ObsoleteRenameResolver", "OldName": "A", "NewName": "B"},
                                 {"$type": "Services.Cloud.TestNameResolver"},
                                 {"OldName": "C", "NewName": "D"}])",
                             list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Resolver->Resolve("A"), std::vector<std::string>{"B"});
    EXPECT_TRUE(list[0].Resolver->Resolve("B").empty());
    // Checked by class, since a resolver that is not bound yields nothing to compare.
    EXPECT_NE(dynamic_cast<TestNameResolver*>(list[1].Resolver.get()), nullptr);
    EXPECT_EQ(list[2].Resolver->Resolve("C"), std::vector<std::string>{"D"});

    std::vector<RenameResolverEntry> again;
    platform::Json::ReadInto(platform::Json::Write(list), again);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0].Resolver->Resolve("A"), std::vector<std::string>{"B"});
    EXPECT_NE(dynamic_cast<TestNameResolver*>(again[1].Resolver.get()), nullptr);
    EXPECT_EQ(again[2].Resolver->Resolve("C"), std::vector<std::string>{"D"});
}

TEST(RenameResolversTest, AnEntryOfAnyOtherClassIsRefusedByName) {
    struct Case {
        const char* text;
        const char* names;
    };
    const std::vector<Case> cases = {
        {R"([{"$type": "Services.Cloud.CloudController"}])", "Services.Cloud.CloudController"},
        {R"([{"$type": 3}])", "unknown rename resolver"},
        {R"(["Services.Cloud.TestNameResolver"])", "must be an object"},
    };
    for (const Case& c : cases) {
        std::vector<RenameResolverEntry> list;
        try {
            platform::Json::ReadInto(c.text, list);
            // Reached only if nothing was thrown; it records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.names), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace services
