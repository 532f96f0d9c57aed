#pragma once

#include <cstdint>

namespace tallowby {

/// What the ordinary operator new has handed out and not yet had back, in this whole test program.
struct LiveAllocations {
    std::int64_t blocks = 0;
    /// As the allocator sized them, so that a buffer that keeps growing shows though its count does not.
    std::int64_t bytes = 0;
};

LiveAllocations liveAllocations();

/// The process's resident memory, as the system counts it: what C code and the allocator keep too.
std::int64_t residentBytes();

}  // namespace tallowby
