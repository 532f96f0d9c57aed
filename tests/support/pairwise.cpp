#include "support/pairwise.h"

#include <cstddef>
#include <set>
#include <tuple>

#include "stress/long_run.h"

namespace tallowby {
namespace {

using Pair = std::tuple<std::size_t, int, std::size_t, int>;

std::set<Pair> pairsOf(const std::vector<int>& values) {
    std::set<Pair> pairs;
    for (std::size_t first = 0; first < values.size(); ++first) {
        for (std::size_t second = first + 1; second < values.size(); ++second)
            pairs.insert({first, values[first], second, values[second]});
    }
    return pairs;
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

std::vector<std::vector<int>> allPairs(const std::vector<int>& columnSizes) {
    const std::vector<std::vector<int>> candidates = allCombinations(columnSizes);
    std::set<Pair> uncovered;
    for (const std::vector<int>& candidate : candidates) uncovered.merge(pairsOf(candidate));

    std::vector<std::vector<int>> picked;
    while (!uncovered.empty()) {
        const std::vector<int>* best = nullptr;
        std::size_t bestNew = 0;
        for (const std::vector<int>& candidate : candidates) {
            std::size_t fresh = 0;
            for (const Pair& pair : pairsOf(candidate)) fresh += uncovered.contains(pair) ? 1 : 0;
            if (fresh > bestNew) {
                best = &candidate;
                bestNew = fresh;
            }
        }
        for (const Pair& pair : pairsOf(*best)) uncovered.erase(pair);
        picked.push_back(*best);
    }
    return picked;
}

std::vector<std::vector<int>> sweepCases(const std::vector<int>& columnSizes) {
    return isLongRun() ? allCombinations(columnSizes) : allPairs(columnSizes);
}

}  // namespace tallowby
