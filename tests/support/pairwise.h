#pragma once

#include <cstddef>
#include <vector>

namespace tallowby {

/// The columns on whose value a sweep's checker decides what to check. Each pair of values of two
/// other columns has to meet each of their values, or the check that a value enables would see
/// only some of the pairs.
using KeyColumns = std::vector<std::size_t>;

/// How far the long run goes. A table whose product no developer would wait for takes every three
/// values of any three columns instead.
enum class LongRun { EveryCombination, EveryTriple };

/// The cases of a table whose columns have these many values each, as one value index per column:
/// every combination in the long run, and in the ordinary run a few cases that hold every pair of
/// values of any two columns, each pair with every value of each key column.
std::vector<std::vector<int>> sweepCases(const std::vector<int>& columnSizes, const KeyColumns& keys = {},
                                         LongRun longRun = LongRun::EveryCombination);

/// The few cases that hold every pair so, picked greedily from the whole product and in its order.
/// A product too large to search is covered a case at a time, a column at a time.
std::vector<std::vector<int>> allPairs(const std::vector<int>& columnSizes, const KeyColumns& keys = {});
std::vector<std::vector<int>> allCombinations(const std::vector<int>& columnSizes);

}  // namespace tallowby
