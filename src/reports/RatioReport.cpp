/*
 * Turns the rows of newPrint into the ratio report: facts, both blends, the weight or volume
 * working, and the verdict if there is one. html() splits the rows by mode into two Side values,
 * and the helpers write these and the working to one ReportHtml in page order. The weight working
 * is formatted here from the first row, while the volume working arrives as finished text in the
 * input's values.
 */
#include "RatioReport.h"

#include "ComponentTable.h"
#include "ReportHtml.h"

#include <algorithm>

namespace pu::reports {

using core::Product;

using core::ComponentRow;
using core::Figure;
using core::PrintRow;
using core::TotalBoxes;
using core::TotalCell;

namespace {

// One blend taken out of newPrint; when no row has its mode, the rows and the name stay empty and
// the totals keep their defaults.
struct Side
{
    std::vector<ComponentRow> rows;
    TotalBoxes totals;
    QString proname;
};

// The rows of one side of newPrint as the blend grid shows them, with the side's totals as
// they stand on its first row and its total equivalent weight shown as the workspace showed it.
Side side(const std::vector<PrintRow>& print, int mode, TotalCell::Kind weightShown)
{
    Side s;
    for (const PrintRow& p : print) {
        if (p.mode != mode)
            continue;
        s.rows.push_back(p.component());
    }
    // Name and totals are read from the first row of this mode; totals on later rows are not
    // looked at.
    const auto first = std::find_if(print.begin(), print.end(), [mode](const PrintRow& p) { return p.mode == mode; });
    if (first == print.end())
        return s;
    s.proname = first->proname.trimmed();
    // Set before the Blank check, so the quantity still prints when the other totals stay at their
    // defaults.
    s.totals.tquantity = TotalCell::number(first->tquantity);
    if (weightShown == TotalCell::Kind::Blank)
        return s; // the workspace's totals were missing
    // newPrint holds 0 for an equivalent weight that has no value.
    const auto weight = [weightShown](const Figure& ew) {
        // A zero weight does not print as a number: with Number shown, 0 becomes INF and 350 stays
        // 350; with Inf shown, 350 becomes INF too.
        return weightShown == TotalCell::Kind::Inf || ew.isZero() ? TotalCell::inf() : TotalCell::number(ew);
    };
    // Each side fills just its own boxes, OH for the paint and NCO for the curing agent. html()
    // must therefore write the paint side as Product::Resin and the other as Product::CuringAgent,
    // or the table would look up boxes that were not filled.
    if (mode == PrintRow::paintSide) {
        s.totals.tohvalue = TotalCell::number(first->tohvalue);
        s.totals.toh = TotalCell::number(first->toh);
        s.totals.tohew = weight(first->tohew);
    } else {
        s.totals.tnco = TotalCell::number(first->tnco);
        s.totals.tncoew = weight(first->tncoew);
    }
    return s;
}

void writeSide(ReportHtml& page, const ReportTexts& texts, const QString& label, const Side& s, Product product)
{
    page.heading(s.proname.isEmpty() ? label : texts.sideHeading.arg(label, s.proname));
    if (s.rows.empty())
        page.paragraph(texts.noComponents);
    else
        ComponentTable::write(page, product, texts, s.rows, s.totals);
}

void writeWeightWorking(ReportHtml& page, const ReportTexts& texts, const std::vector<PrintRow>& print)
{
    // A default row stands in when newPrint is empty, as front() on an empty vector is undefined.
    const PrintRow first = print.empty() ? PrintRow() : print.front();
    const QString mask = QStringLiteral("99,999.9999");
    page.heading(texts.weightRatio);
    page.beginWorking();
    page.workingLine(texts.erFormula, first.p1);
    const std::optional<Figure> inverse = Figure(1).dividedBy(first.x);
    // Both tests must stay ahead of the else branch, which dereferences the inverse. A zero x
    // gives no usable ratio, so factor and ratio both print as not computable.
    if (first.x.isZero() || !inverse) {
        page.workingLine(texts.factorX, texts.notComputable);
        page.workingLine(texts.weightRatio, texts.notComputable, true);
    } else {
        const QString x = first.x.toMask(mask).trimmed();
        page.workingLine(texts.factorX, x);
        page.workingLine(texts.weightRatio, texts.weightRatioLine.arg(first.p2.trimmed(), x), true);
        // The inverse is rounded to the mask's four decimals first: x = 3 gives 0.3333.
        page.workingLine(QString(),
                         texts.invertedRatioLine.arg(first.p2.trimmed(), inverse->rounded(4).toMask(mask).trimmed()),
                         true);
    }
    page.endWorking();
}

void writeVolumeWorking(ReportHtml& page, const ReportTexts& texts, const VolumeWorking& working)
{
    page.heading(texts.weightRatio);
    page.beginWorking();
    page.workingLine(working.weightHeading, QString(), true);
    page.workingLine(texts.erFormula, working.erFormula);
    page.workingLine(working.names, working.weightRatio);
    page.workingLine(QString(), working.invertedWeightRatio);
    page.endWorking();

    page.heading(texts.volumeRatio);
    page.beginWorking();
    page.workingLine(working.volumeHeading, QString(), true);
    page.workingLine(working.names, working.volumeFormula);
    page.workingLine(QString(), working.volumes);
    page.workingLine(QString(), working.volumeRatio, true);
    page.endWorking();
}

} // namespace

QString RatioReport::html(Working working, const ReportTexts& texts, const ReportInput& input)
{
    const std::vector<PrintRow>& print = input.printRows;
    const std::optional<Verdict>& verdict = input.values.verdict;
    // The presence of a verdict is what marks a new ratio; together with the kind of working it
    // picks one of four subtitles.
    const bool newRatio = verdict.has_value();
    const bool weight = working == Working::Weight;
    const Side paint = side(print, PrintRow::paintSide, input.values.paintWeightShown);
    const Side curingAgent = side(print, PrintRow::curingAgentSide, input.values.curingAgentWeightShown);

    ReportHtml page;
    page.header(texts.programTitle, texts.ratioSubject,
                weight ? (newRatio ? texts.newWeight : texts.originalWeight)
                       : (newRatio ? texts.newVolume : texts.originalVolume));
    std::vector<std::pair<QString, QString>> facts;
    const QString savename = print.empty() ? QString() : print.front().savename.trimmed();
    // A blank save name drops its line, whereas the two product names and the date keep theirs
    // even when empty.
    if (!savename.isEmpty())
        facts.emplace_back(texts.saveNameLabel, savename);
    facts.emplace_back(texts.paintLabel, paint.proname);
    facts.emplace_back(texts.curingAgentLabel, curingAgent.proname);
    facts.emplace_back(texts.dateLabel, input.date.toString(texts.dateFormat));
    page.facts(facts);

    writeSide(page, texts, texts.paintLabel, paint, Product::Resin);
    writeSide(page, texts, texts.curingAgentLabel, curingAgent, Product::CuringAgent);

    if (weight)
        writeWeightWorking(page, texts, print);
    else
        writeVolumeWorking(page, texts, input.values.volumeWorking);

    if (verdict)
        page.verdict(texts.verdictLabel, verdict->text, verdict->passed);
    return page.html();
}

} // namespace pu::reports
