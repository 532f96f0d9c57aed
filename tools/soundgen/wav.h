#pragma once

#include <string>

#include "soundgen/dsp/signal.h"

namespace tallowby::soundgen {

/// Writes 16-bit mono PCM. Throws std::runtime_error when the file cannot be written.
void writeWav(const std::string& path, const Signal& signal);

}  // namespace tallowby::soundgen
