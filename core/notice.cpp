#include "core/notice.h"

#include <cstdio>

void Tell(const std::string& line) {
    std::fprintf(stderr, "poo: %s\n", line.c_str());
}
