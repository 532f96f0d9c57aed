#pragma once

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "stress/long_run.h"

namespace tallowby {

/// One way a file can go wrong on the disk.
struct Damage {
    std::string what;
    std::string bytes;
};

/// Cuts at every length class, and one flipped bit at positions spread over the file: at every
/// position in the long run.
inline std::vector<Damage> damagesOf(const std::string& sound) {
    const std::size_t size = sound.size();
    std::vector<Damage> damages;
    std::set<std::size_t> cuts = {0, 1, 2, 3, 4, 5, 8, 9, size / 4, size / 2, 3 * size / 4};
    for (std::size_t fromEnd = 1; fromEnd <= 5 && fromEnd <= size; ++fromEnd) cuts.insert(size - fromEnd);
    for (const std::size_t cut : cuts) {
        if (cut < size) damages.push_back({fmt::format("cut to {} bytes", cut), sound.substr(0, cut)});
    }
    const std::size_t step = shortOrLong<std::size_t>(std::max<std::size_t>(1, size / 48), 1);
    for (std::size_t position = 0; position < size; position += step) {
        std::string flipped = sound;
        flipped[position] = static_cast<char>(flipped[position] ^ (1 << (position % 8)));
        damages.push_back({fmt::format("bit {} of byte {} flipped", position % 8, position), flipped});
    }
    damages.push_back({"garbage after the end", sound + "\x01x"});
    return damages;
}

}  // namespace tallowby
