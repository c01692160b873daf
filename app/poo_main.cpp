// The game's entry point: the command line decides how it starts.
#include "app/command_line.h"

int main(int argc, char** argv) {
    return RunCommandLine(argc, argv);
}
