/*
 * Resets the program before a test, then finishes a started run and restores the build folder.
 */
#include "tests/support/game_run.h"

void GameRun::SetUp() {
    Reset(ProgramFolder());
}

void GameRun::TearDown() {
    if (Started()) {
        Finish();
    }
    HeadlessSetProgramFolder(BuildFolder());
}

std::string GameRun::ProgramFolder() {
    return BuildFolder();
}
