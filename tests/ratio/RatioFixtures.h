#pragma once

#include "ratio/HandOver.h"

#include "core/ComponentRow.h"
#include "core/Figure.h"
#include "core/PrintRow.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

namespace RatioFixtures {

pu::core::Figure f(const char* text);

// A resin component with its OH % and OH(EW) as the server answers them (INF for OH value 0).
pu::core::ComponentRow resin(const char* desc, const char* quantity, const char* ohvalue);
// A curing agent component with its NCO(EW).
pu::core::ComponentRow hardener(const char* desc, const char* quantity, const char* nco);

// The worked example: ER 1; "Polyol A" 100 with OH value 100; "HDI trimer" 50 with NCO % 10;
// the workspace's totals for them; product names "Clear coat" and "Hardener".
pu::ratio::WorkspaceInput workedExample();
pu::ratio::HandOver handOver(const pu::ratio::WorkspaceInput& workspace);

// Each row of a cursor as "mode desc quantity : tquantity tohvalue toh tohew | tnco tncoew",
// figures through deletezero, so a table of cases can state every row's totals.
QStringList totals(const std::vector<pu::core::PrintRow>& rows);

// The Chinese texts installed for the lifetime of the object.
class Chinese
{
public:
    Chinese();
    ~Chinese();
    bool loaded() const { return m_loaded; }

private:
    std::unique_ptr<QTranslator> m_translator;
    bool m_loaded = false;
};

} // namespace RatioFixtures
