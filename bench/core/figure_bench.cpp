// Time per operation of the figure code that one conversion and one shown row run through,
// beside the floor: the same numbers written and read as plain 64-bit integers with
// std::to_chars / std::from_chars. Under callgrind, run with a small count:
//   valgrind --tool=callgrind figure_bench 1000
// Usage: figure_bench [iterations]   (default 200000)

#include "core/Equivalents.h"
#include "core/Figure.h"
#include "server/ArgumentWidths.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace pu::core;
using namespace pu::server;

namespace {

volatile long long sink = 0;

double nanosecondsPer(int iterations, const std::function<void(int)>& work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i)
        work(i);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / iterations;
}

// The answers of one PU_OH call as the server writes them.
const char16_t* const answers[] = {u"100.0000", u"3.0303030303030303", u"561.0000000000000000"};

void print(const char* what, double ns) { std::printf("  %-48s %9.1f ns\n", what, ns); }

} // namespace

int main(int argc, char* argv[])
{
    const int iterations = argc > 1 ? std::atoi(argv[1]) : 200000;
    if (iterations <= 0) {
        std::fprintf(stderr, "usage: %s [iterations]\n", argv[0]);
        return 2;
    }
    std::vector<Figure> values;
    for (int i = 0; i < 100; ++i)
        values.push_back(*Figure(1000 + i).dividedBy(7));

    const double widths = nanosecondsPer(iterations, [&](int i) {
        const Figure& v = values[i % 100];
        sink = sink + ArgumentWidths::puOh({v, v, v}, CalcServer::Widths::Recalculation).values.size();
    });
    const double parse
        = nanosecondsPer(iterations, [&](int i) { sink = sink + Figure::parse(answers[i % 3])->sign(); });
    const double rounded = nanosecondsPer(iterations, [&](int i) { sink = sink + values[i % 100].rounded(4).sign(); });
    const double mask
        = nanosecondsPer(iterations, [&](int i) { sink = sink + values[i % 100].toMask(u"99,999,999.9999").size(); });
    const double predicted = nanosecondsPer(iterations, [&](int i) {
        const Figure& v = values[i % 100];
        sink = sink + Equivalents::ohPercentFromOhValue(v).rounded(4).sign()
            + Equivalents::ohEwFromOhValue(v)->rounded(4).sign();
    });
    // The floor: three integers written and three read, as the fast paths at best do.
    const double floor = nanosecondsPer(iterations, [&](int i) {
        char text[3][24];
        long long back = 0;
        for (int k = 0; k < 3; ++k) {
            const auto written = std::to_chars(text[k], text[k] + 24, 1000000LL + i + k);
            long long v = 0;
            std::from_chars(text[k], written.ptr, v);
            back += v;
        }
        sink = sink + back;
    });

    std::printf("Figure code per operation, %d iterations\n", iterations);
    print("ArgumentWidths::puOh (3 fixed-width texts)", widths);
    print("Figure::parse of a server answer", parse);
    print("Figure::rounded(4) of a seventh", rounded);
    print("Figure::toMask(\"99,999,999.9999\")", mask);
    print("OH % and OH(EW) predicted from an OH value", predicted);
    print("floor: 3 x to_chars + from_chars of an int64", floor);
    return 0;
}
