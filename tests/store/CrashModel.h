#pragma once

#include "core/ComponentRow.h"
#include "store/SavedMixtureTotals.h"

#include <QString>

#include <vector>

using namespace pu::core;
using namespace pu::store;

// The saved mixtures that the crash test's child writes: version v of a mixture has v % 4
// components ("c<i> v<v>", quantity v + i) and a total OH value of v, so that every state of
// a mixture is told apart by what loads back.
struct CrashModel
{
    static constexpr int kNames = 150;

    static QString name(int index) { return QStringLiteral("calc %1").arg(index); }

    static std::vector<ComponentRow> rows(int version)
    {
        std::vector<ComponentRow> rows;
        for (int i = 0; i < version % 4; ++i) {
            ComponentRow row;
            row.desc = QStringLiteral("c%1 v%2").arg(i).arg(version);
            row.quantity = Figure(version + i);
            row.ohvalue = Figure(i);
            rows.push_back(row);
        }
        return rows;
    }

    static SavedMixtureTotals totals(int version)
    {
        SavedMixtureTotals totals;
        totals.ohvalue = Figure(version);
        return totals;
    }
};
