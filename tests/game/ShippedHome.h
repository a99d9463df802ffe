#pragma once
// A test on the shipped game booted over a fresh data folder up to the home
// location; it fails on any error the run logged and ends the run in TearDown,
// so members of a derived fixture (a frozen clock, a local server) outlive it.

#include <gtest/gtest.h>

#include <memory>

#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {

class ShippedHome : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<BootedGame>(data_.Path());
        ASSERT_TRUE(ReachHome(*game_));
    }
    void TearDown() override {
        ExpectNoErrors(game_->log);
        game_.reset();
    }

    platform::testing::TemporaryFolder data_;
    std::unique_ptr<BootedGame> game_;
};

}  // namespace gametest
