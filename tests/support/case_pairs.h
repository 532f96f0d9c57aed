#pragma once

#include <vector>

/// The rows of a sweep: every combination of its columns' values in the long run, and in the ordinary
/// run just enough rows that any two values of any two columns meet in one of them.
namespace tallowby {

/// One value for each column, as an index into that column.
using CaseRow = std::vector<int>;

/// Every row of the product, in order.
std::vector<CaseRow> everyCase(const std::vector<int>& columnSizes);
/// A few rows that still hold every pair of values; the same for the same sizes.
std::vector<CaseRow> pairwiseCases(const std::vector<int>& columnSizes);
/// The whole product under `./test.sh --long`, else the pairwise rows.
std::vector<CaseRow> casesToRun(const std::vector<int>& columnSizes);

}  // namespace tallowby
