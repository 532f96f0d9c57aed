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

std::vector<std::vector<int>> sweepCases(const std::vector<int>& columnSizes, const KeyColumns& keys) {
    return isLongRun() ? allCombinations(columnSizes) : allPairs(columnSizes, keys);
}

}  // namespace tallowby
