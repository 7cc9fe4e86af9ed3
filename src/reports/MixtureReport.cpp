/*
 * Builds the mixture report: title, product name and date, then the component table with its
 * totals. The product selects the subject line and which of the two equivalent weights is
 * adjusted.
 */
#include "MixtureReport.h"

#include "ReportHtml.h"

namespace pu::reports {

using core::Product;
using core::TotalBoxes;

QString MixtureReport::html(Product product, const ReportTexts& texts, const ReportInput& input)
{
    const bool oh = product == Product::Resin;
    // A copy, because the input is const and one total is replaced by what the screen showed.
    TotalBoxes totals = input.totals;
    if (oh)
        totals.tohew = ComponentTable::equivalentWeight(totals.tohew, input.values.equivalentWeightShown);
    else
        totals.tncoew = ComponentTable::equivalentWeight(totals.tncoew, input.values.equivalentWeightShown);

    ReportHtml page;
    page.header(texts.programTitle, oh ? texts.mixtureOhSubject : texts.mixtureNcoSubject);
    page.facts(
        {{texts.productNameLabel, input.proname.trimmed()}, {texts.dateLabel, input.date.toString(texts.dateFormat)}});
    ComponentTable::write(page, product, texts, input.componentRows, totals);
    return page.html();
}

} // namespace pu::reports
