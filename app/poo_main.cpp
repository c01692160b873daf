// The game takes no command line: it opens its window and plays.
#include "app/main_window.h"

int main() {
    return RunProgram();
}
