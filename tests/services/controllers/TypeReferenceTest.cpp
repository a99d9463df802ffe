/*
 * Checks references that name a class and survive being stored as a JSON object with a "$type"
 * entry. FromJson is given a registry and finds the class at once, while reading through
 * platform::Json keeps just the name until Resolve is called with a registry. Each test therefore
 * fills its own registry first. Refusals are checked by exception type and message, so that a
 * wrong shape, an unknown name and a class that cannot be made stay distinct.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/codec/JsonRecord.h"
#include "platform/runtime/Errors.h"
#include "services/ServicesTypes.h"
#include "services/controllers/TypeReference.h"
#include "services/core/FinallyInitializedService.h"
#include "services/core/GameEngineEventListener.h"
#include "services/time/TimeService.h"

namespace services {
namespace {

// A saved data record: no Object, named by its type alone.
struct NamedRecord {
    int value = 0;
};

// RegisterServicesTypes does not cover this type, so the test that needs it registers it itself.
HF_TYPE(NamedRecord, "Tests.Services.NamedRecord", HF_NO_BASES, .module = "Tests")

TEST(TypeReference, KeepsTheConcreteClassThroughItsStoredForm) {
    platform::TypeRegistry types;
    RegisterServicesTypes(types);
    // Held through a base, named by the concrete class.
    TypeReference held(std::shared_ptr<const platform::Object>(std::make_shared<TimeService>()));
    EXPECT_EQ(held.Type(), &platform::TypeOf<TimeService>());
    // A reference also converts implicitly to its type pointer, so it can be passed where a
    // TypeInfo is wanted.
    const platform::TypeInfo* asType = held;
    EXPECT_EQ(asType, &platform::TypeOf<TimeService>());

    const nlohmann::json stored = held.ToJson();
    // The stored form holds the class and module alone, nothing of the object's state.
    EXPECT_EQ(stored, (nlohmann::json{{"$type", "Services.Time.TimeService, Services"}}));
    TypeReference read = TypeReference::FromJson(stored, types);
    EXPECT_EQ(read.Type(), &platform::TypeOf<TimeService>());
    EXPECT_NE(read.Value(), held.Value());  // a new object of the class

    // An empty reference goes round as well: it has no type, is written as JSON null, and null
    // reads back as empty.
    EXPECT_EQ(TypeReference().Type(), nullptr);
    EXPECT_TRUE(TypeReference().ToJson().is_null());
    EXPECT_EQ(TypeReference::FromJson(nullptr, types).Type(), nullptr);
    EXPECT_EQ(TypeReference::Of<FinallyInitializedService>().Type(), &platform::TypeOf<FinallyInitializedService>());
}

TEST(TypeReference, ReadingRefusesWhatItCannotName) {
    platform::TypeRegistry types;
    RegisterServicesTypes(types);
    struct Case {
        nlohmann::json stored;
        const char* message;
    };
    // The first three fail on shape: a bare string, a wrong key and a name that is not text. The
    // fourth has the right shape but an unknown name. The last is a known class that reading
    // cannot create.
    const Case cases[] = {
        {nlohmann::json("Services.Time.TimeService"), "expected {\"$type\""},
        {nlohmann::json{{"type", "Services.Time.TimeService"}}, "expected {\"$type\""},
        {nlohmann::json{{"$type", 3}}, "expected {\"$type\""},
        {nlohmann::json{{"$type", "Game.Gone, Game"}}, "unknown type 'Game.Gone, Game'"},
        {nlohmann::json{{"$type", "Services.Core.GameEngineEventListener, Services"}}, "cannot be made"},
    };
    for (const auto& c : cases) {
        try {
            TypeReference::FromJson(c.stored, types);
            // Reached only if nothing was thrown. Another exception type passes the catch below
            // and fails the test too.
            ADD_FAILURE() << "read " << c.stored.dump();
        } catch (const platform::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A record class is named by its type; a scene's field keeps the stored name
// until its owner resolves it, and a name nothing registers fails there.
TEST(TypeReference, ARecordIsNamedByItsTypeAndAStoredNameIsResolvedLater) {
    platform::TypeRegistry types;
    RegisterServicesTypes(types);
    types.Register<NamedRecord>();
    const nlohmann::json stored{{"$type", "Tests.Services.NamedRecord, Tests"}};
    const TypeReference record = TypeReference::FromJson(stored, types);
    EXPECT_EQ(record.Type(), &platform::TypeOf<NamedRecord>());
    // A record is no Object, so there is no instance to hold; the type alone is enough to write
    // the same JSON again.
    EXPECT_EQ(record.Value(), nullptr);
    EXPECT_EQ(record.ToJson(), stored);
    EXPECT_EQ(TypeReference::Of<NamedRecord>().Type(), &platform::TypeOf<NamedRecord>());

    std::vector<TypeReference> read;
    // No registry is passed here, so the name can only be kept as text. The null entry has nothing
    // to look up and counts as resolved from the start.
    platform::Json::ReadInto(std::string_view(R"([{"$type": "Tests.Services.NamedRecord, Tests"}, null])"), read);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_FALSE(read[0].IsResolved());
    EXPECT_EQ(read[0].StoredName(), "Tests.Services.NamedRecord, Tests");
    EXPECT_EQ(read[0].Resolve(types).Type(), &platform::TypeOf<NamedRecord>());
    EXPECT_TRUE(read[1].IsResolved());
    EXPECT_EQ(read[1].Type(), nullptr);
    // Both sides are parsed before comparing, so spacing in the written text does not matter.
    EXPECT_EQ(nlohmann::json::parse(platform::Json::Write(read)), nlohmann::json::parse(R"([{"$type": "Tests.Services.NamedRecord, Tests"}, null])"))
        << "written as it was read";
    try {
        // Named accepts any text; the unknown name is refused only when it is resolved.
        TypeReference::Named("Game.Gone, Game").Resolve(types);
        ADD_FAILURE() << "resolved a name nothing registers";
    } catch (const platform::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown type 'Game.Gone, Game'"), std::string::npos) << e.what();
    }
    // A bare string, an empty name, a number and an extra key beside the name are refused while
    // reading, before any registry is involved.
    for (const char* bad : {R"(["Tests.Services.NamedRecord"])", R"([{"$type": ""}])", R"([{"$type": 3}])",
                            R"([{"$type": "Tests.Services.NamedRecord", "Value": 1}])"}) {
        std::vector<TypeReference> list;
        try {
            platform::Json::ReadInto(std::string_view(bad), list);
            ADD_FAILURE() << "read " << bad;
        } catch (const platform::JsonFieldError& e) {
            // The path gives the element's index in the list, so the error points at the faulty
            // entry.
            EXPECT_EQ(e.path(), "[0]") << bad;
            EXPECT_NE(e.detail().find("expected {\"$type\""), std::string::npos) << e.detail();
        }
    }
}

} // namespace
} // namespace services
