/*
 * Runs competing functions in rotating order and returns the median time of each, in the order
 * they were given. medianMicroseconds wraps its contenders in a stopwatch and leaves the rounds to
 * medianOfOwnTimes. A negative time means failure and ends the whole run.
 */
#include "TakingTurns.h"

#include <algorithm>
#include <chrono>

std::vector<double> TakingTurns::medianMicroseconds(const std::vector<std::function<bool()>>& contenders, int warmUp,
                                                    int rounds)
{
    std::vector<std::function<double()>> timed;
    for (const auto& contender : contenders) {
        // Capturing by reference is enough, as the wrappers are used up before this method
        // returns.
        timed.push_back([&contender] {
            const auto start = std::chrono::steady_clock::now();
            if (!contender())
                return -1.0;
            return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        });
    }
    return medianOfOwnTimes(timed, warmUp, rounds);
}

std::vector<double> TakingTurns::medianOfOwnTimes(const std::vector<std::function<double()>>& contenders, int warmUp,
                                                  int rounds)
{
    const std::vector<double> failed(contenders.size(), -1);
    for (int i = 0; i < warmUp; ++i)
        for (const auto& contender : contenders)
            if (contender() < 0)
                return failed;
    std::vector<std::vector<double>> times(contenders.size());
    for (int i = 0; i < rounds; ++i) {
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            // With three contenders the rounds run 0 1 2, then 1 2 0, then 2 0 1.
            const std::size_t c = (static_cast<std::size_t>(i) + k) % contenders.size();
            const double time = contenders[c]();
            if (time < 0)
                return failed;
            times[c].push_back(time);
        }
    }
    std::vector<double> medians;
    for (auto& t : times) {
        // Sorts only as far as the middle needs. For 5 rounds it takes index 2, for 4 also index
        // 2, the upper of the two middle times; `rounds` must be at least 1.
        std::nth_element(t.begin(), t.begin() + rounds / 2, t.end());
        medians.push_back(t[static_cast<std::size_t>(rounds / 2)]);
    }
    return medians;
}
