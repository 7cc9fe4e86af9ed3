#pragma once

#include <QString>

namespace pu::store {
class DbfTable;
} // namespace pu::store

// The benchmark data of the local tables and what the store benchmarks share.
//  - t03: mixtures of 9 components and a totals row, named "mixture 000000" ...
//  - t01: single resins at 10 solid contents (100 %, 90 % ... 10 %), named "resin 000000" ...
// Mixtures and resins are appended in batches, in no particular order of their names, so
// that a table can be grown in steps: entries [first, end) of a table that will hold `total`.
namespace BenchTables {

constexpr int kComponents = 9;
constexpr int kSolidContents = 10;

QString mixtureName(int index);
QString resinName(int index);
bool appendMixtures(pu::store::DbfTable& t03, int first, int end, int total);
bool appendResins(pu::store::DbfTable& t01, int first, int end, int total);

// The floor of a scan: reading every byte of the file once, in large blocks.
void plainRead(const QString& path);
// The process's peak resident memory since the last resetPeak() (VmHWM).
double peakMegabytes();
// The process's resident memory now (VmRSS).
double residentMegabytes();
// The bytes the process's allocations hold now (what malloc has handed out and not taken back).
double heapMegabytes();
void resetPeak();

} // namespace BenchTables
