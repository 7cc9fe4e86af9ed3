#pragma once

#include <functional>
#include <vector>

// Times contenders that take turns, so that a busy machine slows them alike and their ratio
// stays fair; each round starts with the next contender, so each follows every other equally
// often (what ran before a call decides how much of its code and data are still cached).
class TakingTurns
{
public:
    // The median time of each contender in microseconds over `rounds` rounds after `warmUp`
    // untimed ones; every median is -1 when a contender failed.
    static std::vector<double> medianMicroseconds(const std::vector<std::function<bool()>>& contenders, int warmUp,
                                                  int rounds);
    // The same for contenders that time themselves: each returns the microseconds of the part
    // that counts (what it does before or after is not timed), or a negative figure when it
    // failed.
    static std::vector<double> medianOfOwnTimes(const std::vector<std::function<double()>>& contenders, int warmUp,
                                                int rounds);
};
