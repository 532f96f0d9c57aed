#pragma once

#include <vector>

#include "engine/random.h"

namespace tallowby {

/// `uniqueNumber` distinct numbers below `maxNumber`, in the order drawn; all of them at most.
std::vector<int> GenerateUniqueNumberRandomList(int maxNumber, int uniqueNumber, Random& random);

/// The deliveries of an innings, counted from 0, that bounce over the stumps.
std::vector<int> drawBonusBalls(int totalBalls, int percentage, Random& random);

}  // namespace tallowby
