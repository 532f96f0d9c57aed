/*
 * Compares the aspect ratio as two-decimal text, so that 4:3 (1.3333...) matches without an exact
 * float comparison.
 */
#include "frame/aspect_ratio.h"

#include "engine/app.h"

namespace tallowby {

bool isFourByThree(float aspect) {
    return fmt::format("{:.2f}", aspect).starts_with("1.33");
}

void applyFourByThreeRule() {
    if (isFourByThree(app().canvas().aspect())) app().canvas().matchWidth();
}

}  // namespace tallowby
