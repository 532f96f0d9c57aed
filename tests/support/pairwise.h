#pragma once

#include <vector>

namespace tallowby {

/// The cases of a table whose columns have these many values each, as one value index per column:
/// every combination in the long run, and in the ordinary run a few cases that hold every pair of
/// values of any two columns.
std::vector<std::vector<int>> sweepCases(const std::vector<int>& columnSizes);

/// The few cases that hold every pair, picked greedily from the whole product and in its order.
std::vector<std::vector<int>> allPairs(const std::vector<int>& columnSizes);
std::vector<std::vector<int>> allCombinations(const std::vector<int>& columnSizes);

}  // namespace tallowby
