// The pictures of resources/ and the title's demo, built into the program by the build.
#pragma once

#include <cstddef>

struct EmbeddedResource {
    const char* name;  // the file name without its ending: "102" .. "115", "icon", "demo"
    const unsigned char* bytes;
    size_t size;
};

// Ends with an entry whose name is null.
extern const EmbeddedResource kEmbeddedResources[];

const EmbeddedResource* FindEmbeddedResource(const char* name);
