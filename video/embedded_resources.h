// The pictures of resources/, built into the program by the build.
#pragma once

#include <cstddef>

struct EmbeddedResource {
    const char* name;  // the file name without ".bmp": "102" .. "115", "icon"
    const unsigned char* bytes;
    size_t size;
};

// Ends with an entry whose name is null.
extern const EmbeddedResource kEmbeddedResources[];

const EmbeddedResource* FindEmbeddedResource(const char* name);
