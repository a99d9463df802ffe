#pragma once
// A table of what other subsystems ask of one, each line against the type that
// serves it: the type is registered by its full name in the shipped game and,
// for a component, in the component registry.

#include <initializer_list>

#include <gtest/gtest.h>

#include "game/GameBootstrap.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/runtime/TypeInfo.h"

namespace gametest {

struct ServingType {
    const char* line;
    const platform::TypeInfo& type;
    bool component;
};

inline void ExpectServedInTheShippedGame(std::initializer_list<ServingType> rows) {
    const platform::TypeRegistry& types = game::GameBootstrap::Instance()->Types();
    for (const ServingType& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(types.FindFull(row.type.fullName), &row.type) << row.type.fullName;
        if (row.component) {
            EXPECT_NE(platform::ComponentRegistry::Find(row.type), nullptr) << row.type.fullName;
        }
    }
}

}  // namespace gametest
