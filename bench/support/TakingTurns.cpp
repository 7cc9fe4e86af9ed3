#include "TakingTurns.h"

#include <algorithm>
#include <chrono>

std::vector<double> TakingTurns::medianMicroseconds(const std::vector<std::function<bool()>>& contenders, int warmUp,
                                                    int rounds)
{
    const std::vector<double> failed(contenders.size(), -1);
    for (int i = 0; i < warmUp; ++i)
        for (const auto& contender : contenders)
            if (!contender())
                return failed;
    std::vector<std::vector<double>> times(contenders.size());
    for (int i = 0; i < rounds; ++i) {
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            const std::size_t c = (static_cast<std::size_t>(i) + k) % contenders.size();
            const auto start = std::chrono::steady_clock::now();
            if (!contenders[c]())
                return failed;
            times[c].push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::vector<double> medians;
    for (auto& t : times) {
        std::nth_element(t.begin(), t.begin() + rounds / 2, t.end());
        medians.push_back(t[static_cast<std::size_t>(rounds / 2)]);
    }
    return medians;
}
