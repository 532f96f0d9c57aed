#pragma once

#include <cstdint>

namespace tallowby {

/// Blocks of the ordinary operator new not yet deleted, in this whole test program.
std::int64_t liveAllocations();

}  // namespace tallowby
