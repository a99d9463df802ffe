#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/Errors.h"
#include "services/ServicesTypes.h"
#include "services/controllers/TypeReference.h"
#include "services/core/FinallyInitializedService.h"
#include "services/core/GameEngineEventListener.h"
#include "services/time/TimeService.h"

namespace services {
namespace {

TEST(TypeReference, KeepsTheConcreteClassThroughItsStoredForm) {
    platform::TypeRegistry types;
    RegisterServicesTypes(types);
    // Held through a base, named by the concrete class.
    TypeReference held(std::shared_ptr<const platform::Object>(std::make_shared<TimeService>()));
    EXPECT_EQ(held.Type(), &platform::TypeOf<TimeService>());
    const platform::TypeInfo* asType = held;
    EXPECT_EQ(asType, &platform::TypeOf<TimeService>());

    const nlohmann::json stored = held.ToJson();
    EXPECT_EQ(stored, (nlohmann::json{{"$type", "Services.Time.TimeService, Services"}}));
    TypeReference read = TypeReference::FromJson(stored, types);
    EXPECT_EQ(read.Type(), &platform::TypeOf<TimeService>());
    EXPECT_NE(read.Value(), held.Value());  // a new object of the class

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
            ADD_FAILURE() << "read " << c.stored.dump();
        } catch (const platform::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace services
