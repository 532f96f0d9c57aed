#pragma once

#include <string>

#include "engine/random.h"
#include "platform/json.h"

namespace tallowby {

/// Spoils sound input, the same way for the same seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// Either of the two below. JSON mostly stays JSON, since only then does it get past the parser.
    std::string mutate(std::string text);
    /// Flips, cuts and splices, with no regard for the format.
    std::string mutateBytes(std::string bytes);
    /// Makes values extreme, huge, deep or of another type, and drops or repeats members. It reaches
    /// into texts that hold JSON, a number, a date or a compressed stream.
    void mutateJson(Json& document);

private:
    bool oneIn(int times) { return random_.range(0, times) == 0; }
    std::size_t below(std::size_t count) { return random_.range(0, static_cast<int>(count)); }

    Json& anyValueIn(Json& document);
    /// Keeps its type, so that whoever reads it goes on to use it.
    void stretch(Json& value);
    std::string stretchText(const std::string& text);
    void resize(Json& list);
    Json anythingElse();

    Random random_;
};

}  // namespace tallowby
