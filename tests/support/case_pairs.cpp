/*
 * Builds the rows of a sweep over columns of given sizes. The full product is made first, and the
 * pairwise choice picks rows out of it until each pair of values has been met. The long run takes
 * the product itself. Nothing is random, so a failing row comes back in the next run.
 */
#include "support/case_pairs.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "stress/long_run.h"

namespace tallowby {
namespace {

/// Column, value, column, value.
using Pair = std::tuple<std::size_t, int, std::size_t, int>;

std::set<Pair> pairsOf(const CaseRow& row) {
    std::set<Pair> pairs;
    // With a below b, each pair has one spelling. The row {0, 2, 1} gives (0,0,1,2), (0,0,2,1) and
    // (1,2,2,1).
    for (std::size_t a = 0; a < row.size(); ++a)
        for (std::size_t b = a + 1; b < row.size(); ++b) pairs.emplace(a, row[a], b, row[b]);
    return pairs;
}

}  // namespace

std::vector<CaseRow> everyCase(const std::vector<int>& columnSizes) {
    // The single empty row is the seed that each column multiplies; without it no row would ever
    // grow. Sizes {2, 3} give six rows, from {0, 0} to {1, 2}, with the last column changing
    // fastest.
    std::vector<CaseRow> rows{CaseRow{}};
    for (const int size : columnSizes) {
        std::vector<CaseRow> longer;
        for (const CaseRow& row : rows) {
            for (int value = 0; value < size; ++value) {
                longer.push_back(row);
                longer.back().push_back(value);
            }
        }
        rows = std::move(longer);
    }
    return rows;
}

std::vector<CaseRow> pairwiseCases(const std::vector<int>& columnSizes) {
    // Greedy: the row that holds the most pairs not yet held, the first of equals, until none is left.
    const std::vector<CaseRow> all = everyCase(columnSizes);
    std::set<Pair> missing;
    for (const CaseRow& row : all) missing.merge(pairsOf(row));
    std::vector<CaseRow> chosen;
    // Ends because each missing pair came from some row of the product, so the best row removes at
    // least one. Sizes {2, 2, 2} have 12 pairs, and the rows 000, 011, 101 and 110 hold three new
    // ones each: four rows instead of eight.
    while (!missing.empty()) {
        const auto newPairs = [&](const CaseRow& row) {
            return std::ranges::count_if(pairsOf(row),
                                         [&](const Pair& pair) { return missing.contains(pair); });
        };
        const CaseRow& best = *std::ranges::max_element(
            all, [&](const CaseRow& a, const CaseRow& b) { return newPairs(a) < newPairs(b); });
        for (const Pair& pair : pairsOf(best)) missing.erase(pair);
        chosen.push_back(best);
    }
    return chosen;
}

std::vector<CaseRow> casesToRun(const std::vector<int>& columnSizes) {
    return isLongRun() ? everyCase(columnSizes) : pairwiseCases(columnSizes);
}

}  // namespace tallowby
