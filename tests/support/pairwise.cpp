#include "support/pairwise.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

#include "stress/long_run.h"

namespace tallowby {
namespace {

/// Columns and their values, in the order of the columns: two, or three with a key column.
using Combo = std::vector<std::pair<std::size_t, int>>;

/// Beyond this many candidates, a search of the whole product for each case takes minutes.
constexpr std::size_t kMostCandidatesToSearch = 20000;
/// A column of a case still being built.
constexpr int kUnset = -1;

std::set<Combo> combosOf(const std::vector<int>& values, const KeyColumns& keys) {
    std::set<Combo> combos;
    for (std::size_t first = 0; first < values.size(); ++first) {
        for (std::size_t second = first + 1; second < values.size(); ++second) {
            const Combo pair{{first, values[first]}, {second, values[second]}};
            combos.insert(pair);
            for (const std::size_t key : keys) {
                if (key == first || key == second) continue;
                Combo withKey = pair;
                withKey.emplace_back(key, values[key]);
                std::ranges::sort(withKey);
                combos.insert(withKey);
            }
        }
    }
    return combos;
}

/// Every pair of values of two columns, and each with every value of each other key column.
std::set<Combo> everyCombo(const std::vector<int>& sizes, const KeyColumns& keys) {
    std::set<Combo> combos;
    for (std::size_t first = 0; first < sizes.size(); ++first) {
        for (std::size_t second = first + 1; second < sizes.size(); ++second) {
            for (int one = 0; one < sizes[first]; ++one) {
                for (int other = 0; other < sizes[second]; ++other) {
                    const Combo pair{{first, one}, {second, other}};
                    combos.insert(pair);
                    for (const std::size_t key : keys) {
                        if (key == first || key == second) continue;
                        for (int value = 0; value < sizes[key]; ++value) {
                            Combo withKey = pair;
                            withKey.emplace_back(key, value);
                            std::ranges::sort(withKey);
                            combos.insert(withKey);
                        }
                    }
                }
            }
        }
    }
    return combos;
}

/// The uncovered combos that setting `column` to `value` would complete, with the columns already set.
std::size_t completed(const std::vector<int>& row, std::size_t column, int value, const KeyColumns& keys,
                      const std::set<Combo>& uncovered) {
    std::size_t count = 0;
    for (std::size_t other = 0; other < row.size(); ++other) {
        if (other == column || row[other] == kUnset) continue;
        Combo pair{{column, value}, {other, row[other]}};
        std::ranges::sort(pair);
        count += uncovered.contains(pair) ? 1 : 0;
        for (const std::size_t key : keys) {
            if (key == column || key == other || row[key] == kUnset) continue;
            Combo withKey = pair;
            withKey.emplace_back(key, row[key]);
            std::ranges::sort(withKey);
            count += uncovered.contains(withKey) ? 1 : 0;
        }
    }
    return count;
}

/// The case that starts from this combo and takes for each other column the value that completes
/// most of the uncovered ones.
std::vector<int> caseFrom(const Combo& seed, const std::vector<int>& sizes, const KeyColumns& keys,
                          const std::set<Combo>& uncovered) {
    std::vector<int> row(sizes.size(), kUnset);
    for (const auto& [column, value] : seed) row[column] = value;
    for (std::size_t column = 0; column < sizes.size(); ++column) {
        if (row[column] != kUnset) continue;
        int best = 0;
        std::size_t bestCount = 0;
        for (int value = 0; value < sizes[column]; ++value) {
            const std::size_t count = completed(row, column, value, keys, uncovered);
            if (count > bestCount) {
                best = value;
                bestCount = count;
            }
        }
        row[column] = best;
    }
    return row;
}

/// Each case starts from the first combo not yet held.
std::vector<std::vector<int>> coverCaseByCase(const std::vector<int>& sizes, const KeyColumns& keys) {
    std::set<Combo> uncovered = everyCombo(sizes, keys);
    std::vector<std::vector<int>> picked;
    while (!uncovered.empty()) {
        std::vector<int> row = caseFrom(*uncovered.begin(), sizes, keys, uncovered);
        for (const Combo& combo : combosOf(row, keys)) uncovered.erase(combo);
        picked.push_back(std::move(row));
    }
    return picked;
}

std::size_t productOf(const std::vector<int>& sizes) {
    std::size_t product = 1;
    for (const int size : sizes) product *= static_cast<std::size_t>(size);
    return product;
}

}  // namespace

std::vector<std::vector<int>> allCombinations(const std::vector<int>& columnSizes) {
    std::vector<std::vector<int>> cases{{}};
    for (const int size : columnSizes) {
        std::vector<std::vector<int>> longer;
        for (const std::vector<int>& start : cases) {
            for (int value = 0; value < size; ++value) {
                longer.push_back(start);
                longer.back().push_back(value);
            }
        }
        cases = std::move(longer);
    }
    return cases;
}

std::vector<std::vector<int>> allPairs(const std::vector<int>& columnSizes, const KeyColumns& keys) {
    if (productOf(columnSizes) > kMostCandidatesToSearch) return coverCaseByCase(columnSizes, keys);
    const std::vector<std::vector<int>> candidates = allCombinations(columnSizes);
    std::set<Combo> uncovered;
    for (const std::vector<int>& candidate : candidates) uncovered.merge(combosOf(candidate, keys));

    std::vector<std::vector<int>> picked;
    while (!uncovered.empty()) {
        const std::vector<int>* best = nullptr;
        std::size_t bestNew = 0;
        for (const std::vector<int>& candidate : candidates) {
            std::size_t fresh = 0;
            for (const Combo& combo : combosOf(candidate, keys)) fresh += uncovered.contains(combo) ? 1 : 0;
            if (fresh > bestNew) {
                best = &candidate;
                bestNew = fresh;
            }
        }
        for (const Combo& combo : combosOf(*best, keys)) uncovered.erase(combo);
        picked.push_back(*best);
    }
    return picked;
}

std::vector<std::vector<int>> sweepCases(const std::vector<int>& columnSizes, const KeyColumns& keys,
                                         LongRun longRun) {
    if (!isLongRun()) return allPairs(columnSizes, keys);
    if (longRun == LongRun::EveryCombination) return allCombinations(columnSizes);
    KeyColumns everyColumn(columnSizes.size());
    for (std::size_t column = 0; column < everyColumn.size(); ++column) everyColumn[column] = column;
    return coverCaseByCase(columnSizes, everyColumn);
}

}  // namespace tallowby
