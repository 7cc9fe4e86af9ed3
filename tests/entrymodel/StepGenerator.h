#pragma once

#include "EntryModel.h"

#include <random>

namespace entrymodel {

// Random user sequences: each step is one the screen offers in the state the model is in (keys
// only while an entry box or ER has the focus, clicks only on what shows), weighted so that
// figures get typed, committed, refused and left in every way.
class StepGenerator
{
public:
    explicit StepGenerator(unsigned seed) : m_random(seed) { }

    // A sequence of 1 to `maxSteps` steps on a new screen.
    Sequence sequence(Screen screen, int maxSteps);
    UserStep next(const EntryModel& model);
    // Whether the screen offers `step` in the state the model is in: what next() may give.
    static bool offered(const EntryModel& model, const UserStep& step);

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    template <class T>
    const T& pick(const QList<T>& from)
    {
        return from.at(below(int(from.size())));
    }
    QStringList addArgs(const EntryModel& model);

    std::mt19937 m_random;
};

} // namespace entrymodel
