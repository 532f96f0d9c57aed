/*
 * Stores a signal as a WAV file: a header giving the data size, then each sample as a 16-bit
 * integer. Numbers go out byte by byte, so the host's byte order does not matter.
 */
#include "soundgen/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace tallowby::soundgen {
namespace {

constexpr std::uint32_t kBytesPerSample = 2;
// Counts "WAVE" (4), the format chunk with its heading (8 + 16) and the data chunk's heading (8).
constexpr std::uint32_t kHeaderBytesAfterSize = 36;
constexpr std::uint32_t kFormatBytes = 16;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kChannels = 1;

void putLittleEndian(std::ostream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

void putHeader(std::ostream& out, std::uint32_t dataBytes) {
    out << "RIFF";
    putLittleEndian(out, kHeaderBytesAfterSize + dataBytes, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, kFormatBytes, 4);
    putLittleEndian(out, kPcm, 2);
    putLittleEndian(out, kChannels, 2);
    putLittleEndian(out, kSampleRate, 4);
    putLittleEndian(out, kSampleRate * kBytesPerSample, 4);
    putLittleEndian(out, kBytesPerSample, 2);
    putLittleEndian(out, kBytesPerSample * 8, 2);
    out << "data";
    putLittleEndian(out, dataBytes, 4);
}

}  // namespace

void writeWav(const std::string& path, const Signal& signal) {
    std::ofstream out(path, std::ios::binary);
    putHeader(out, signal.size() * kBytesPerSample);
    for (double sample : signal) {
        // Clamping stops loud samples from wrapping round. Negative values keep their two's
        // complement low bytes: -1.0 becomes -32767, written as 01 80.
        putLittleEndian(out, std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX), kBytesPerSample);
    }
    // Closing flushes the buffer, so the check after it also catches a write that fails at the
    // very end.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace tallowby::soundgen
