/*
 * Picks which deliveries of an innings are bonus balls, by drawing from a shrinking list of ball
 * indexes.
 */
#include "batting/rules/bonus_balls.h"

#include <algorithm>
#include <numeric>

namespace tallowby {

std::vector<int> GenerateUniqueNumberRandomList(int maxNumber, int uniqueNumber, Random& random) {
    std::vector<int> AllNumbers(std::max(maxNumber, 0));
    std::iota(AllNumbers.begin(), AllNumbers.end(), 0);
    std::vector<int> uniqueNumbers;
    while (std::ssize(uniqueNumbers) < uniqueNumber && !AllNumbers.empty()) {
        const auto drawn = AllNumbers.begin() + random.range(0, static_cast<int>(AllNumbers.size()));
        uniqueNumbers.push_back(*drawn);
        // Removing the drawn number is what rules out duplicates; the loop ends early once the
        // list is empty.
        AllNumbers.erase(drawn);
    }
    return uniqueNumbers;
}

std::vector<int> drawBonusBalls(int totalBalls, int percentage, Random& random) {
    // Multiplying first keeps the fraction until the division, which rounds down: 18 balls at 10
    // percent give 180 / 100 = 1.
    const int noOfBallBouns = totalBalls * std::clamp(percentage, 0, 100) / 100;
    return GenerateUniqueNumberRandomList(totalBalls, noOfBallBouns, random);
}

}  // namespace tallowby
