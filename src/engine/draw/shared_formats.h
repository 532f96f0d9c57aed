#pragma once

#include <cstdint>
#include <vector>

struct SDL_PixelFormat;

namespace tallowby {

/// Lets the drawing's threads call SDL at once. SDL keeps one description of each pixel format for all
/// the surfaces of that format, made with the first and freed with the last, and counts them under a
/// lock that ThreadSanitizer cannot see in the system's library. While one of each format that drawing
/// makes is held here, no thread makes or frees one. SDL also looks up the processor's features and
/// picks its pixel converters on first use, which races when two threads begin at once.
///
/// Make it on the thread that starts the workers, before it starts them, and keep it until they end.
class SharedFormats {
public:
    SharedFormats();
    ~SharedFormats();
    SharedFormats(const SharedFormats&) = delete;
    SharedFormats& operator=(const SharedFormats&) = delete;

    static bool holds(std::uint32_t format);
    /// Drawing tells of each surface it makes, so that an ordinary test sees a format missing here
    /// as well as ThreadSanitizer would.
    static void noteMade(std::uint32_t format);
    /// The last format drawing made that is not held here; 0 while there has been none.
    static std::uint32_t lastUnheld();

private:
    std::vector<SDL_PixelFormat*> held_;
};

}  // namespace tallowby
