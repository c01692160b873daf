// The tests' fixture on the one headless runner: each test starts from a fresh program's state in
// a scratch folder of its own, and whatever it started is shut down after it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scratch_run.h"

class GameRun : public ::testing::Test, public ScratchRun {
   protected:
    void SetUp() override;
    void TearDown() override;

    // Where sound/ and music/ are found: the build folder, unless a test offers another.
    virtual std::string ProgramFolder();
};
