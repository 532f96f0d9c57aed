#pragma once

#include <string>

#include "engine/text/text_runs.h"

namespace tallowby {

/// How far the highest glyph of the run, shaped in that font file at that many pixels, reaches above
/// its baseline. SDL_ttf lowers the baseline of a run that reaches above its font's ascent by the
/// difference, which its rendering does not tell.
int heightAboveBaseline(const std::string& file, int pixels, const TextRun& run);

}  // namespace tallowby
