/*
 * Builds a page as one HTML string: the writers append to m_body in call order, and html() wraps
 * the result. Tables span several calls, so the caller must put beginTable() before the rows and
 * endTable() after them, and likewise beginWorking() and endWorking() around working lines.
 * m_rightAligned carries the column alignment from beginTable() to the rows. Texts from callers go
 * through esc() before they enter the markup.
 */
#include "ReportHtml.h"

namespace pu::reports {

namespace {

QString esc(const QString& text) { return text.toHtmlEscaped(); }

} // namespace

void ReportHtml::header(const QString& programTitle, const QString& subject, const QString& subtitle)
{
    m_body += QStringLiteral("<p style=\"font-size:9pt; color:#4a5a6a; margin:0;\">%1</p>").arg(esc(programTitle));
    m_body += QStringLiteral("<p style=\"font-size:16pt; font-weight:bold; margin-top:2px; margin-bottom:0;\">%1</p>")
                  .arg(esc(subject));
    // An empty subtitle writes no paragraph, so it leaves no gap above the rule.
    if (!subtitle.isEmpty())
        m_body += QStringLiteral("<p style=\"font-size:12pt; color:#24405c; margin-top:2px; margin-bottom:0;\">%1</p>")
                      .arg(esc(subtitle));
    m_body += QStringLiteral("<hr/>");
}

void ReportHtml::facts(const std::vector<std::pair<QString, QString>>& facts)
{
    m_body += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" style=\"margin-bottom:10px;\">");
    // Both texts go into one arg() call, which fills the places in a single pass; a sequence such
    // as %2 inside a label is then not taken for a place.
    for (const auto& [label, value] : facts)
        m_body += QStringLiteral("<tr><td style=\"color:#4a5a6a; padding-right:12px;\">%1</td>"
                                 "<td style=\"font-weight:bold;\">%2</td></tr>")
                      .arg(esc(label), esc(value));
    m_body += QStringLiteral("</table>");
}

void ReportHtml::heading(const QString& text)
{
    m_body += QStringLiteral("<p style=\"font-size:12pt; font-weight:bold; color:#24405c; margin-top:14px; "
                             "margin-bottom:4px;\">%1</p>")
                  .arg(esc(text));
}

void ReportHtml::paragraph(const QString& text) { m_body += QStringLiteral("<p>%1</p>").arg(esc(text)); }

void ReportHtml::beginTable(const QStringList& headers, const std::vector<bool>& rightAligned)
{
    // Kept for cells(), which aligns the body like the header; it holds until the next
    // beginTable().
    m_rightAligned = rightAligned;
    m_body += QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                             "style=\"border-collapse:collapse; border-color:#7a8796;\"><thead><tr>");
    // A text first column takes over a quarter of the width, the figures share the rest evenly,
    // so the tables of one page line up.
    const bool textFirst = !headers.isEmpty() && !(m_rightAligned.size() > 0 && m_rightAligned[0]);
    const int figures = textFirst ? headers.size() - 1 : headers.size();
    // Integer division can leave a remainder, which goes to a text first column: with four figure
    // columns each gets 18% and the text 28%, with five each gets 14% and the text 30%. A text
    // column alone gets the full 100%, and the test for zero figures avoids a division by zero.
    const int figureWidth = figures > 0 ? (textFirst ? 72 : 100) / figures : 0;
    for (int i = 0; i < headers.size(); ++i) {
        // Columns beyond the end of the alignment list count as left-aligned, so a short list is
        // not read past its end.
        const bool right = i < static_cast<int>(m_rightAligned.size()) && m_rightAligned[i];
        const int width = textFirst && i == 0 ? 100 - figureWidth * figures : figureWidth;
        m_body += QStringLiteral("<th bgcolor=\"#dfe6ee\" align=\"%1\" width=\"%2%\" nowrap>%3</th>")
                      .arg(right ? QStringLiteral("right") : QStringLiteral("left"), QString::number(width),
                           esc(headers[i]));
    }
    m_body += QStringLiteral("</tr></thead>");
}

void ReportHtml::row(const QStringList& values) { cells(values, QString()); }

void ReportHtml::totalRow(const QStringList& values)
{
    cells(values, QStringLiteral(" bgcolor=\"#f0f2f4\" style=\"font-weight:bold;\""));
}

// The style goes into the tag unescaped, so it must be ready-made attributes with a leading space,
// as totalRow() passes; row() passes none.
void ReportHtml::cells(const QStringList& values, const QString& style)
{
    m_body += QStringLiteral("<tr>");
    for (int i = 0; i < values.size(); ++i) {
        const bool right = i < static_cast<int>(m_rightAligned.size()) && m_rightAligned[i];
        m_body += QStringLiteral("<td align=\"%1\"%2>%3</td>")
                      .arg(right ? QStringLiteral("right") : QStringLiteral("left"), style, esc(values[i]));
    }
    m_body += QStringLiteral("</tr>");
}

void ReportHtml::endTable() { m_body += QStringLiteral("</table>"); }

void ReportHtml::beginWorking() { m_body += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\">"); }

void ReportHtml::workingLine(const QString& label, const QString& value, bool strong)
{
    // The %3 place occurs twice, so strong makes label and value bold together; white-space:pre
    // keeps runs of spaces in the value.
    m_body += QStringLiteral("<tr><td style=\"color:#4a5a6a; padding-right:12px;%3\">%1</td>"
                             "<td style=\"white-space:pre;%3\">%2</td></tr>")
                  .arg(esc(label), esc(value), strong ? QStringLiteral(" font-weight:bold;") : QString());
}

void ReportHtml::endWorking() { m_body += QStringLiteral("</table>"); }

void ReportHtml::verdict(const QString& label, const QString& text, bool passed)
{
    // The wording comes from the caller; passed chooses just the colour, green or red.
    m_body += QStringLiteral("<p style=\"font-size:12pt; margin-top:14px;\">%1 "
                             "<span style=\"font-weight:bold; color:%2;\">%3</span></p>")
                  .arg(esc(label), passed ? QStringLiteral("#1d6b2f") : QStringLiteral("#a11d1d"), esc(text));
}

void ReportHtml::image(const QString& name, int width)
{
    m_body += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\"/></p>").arg(esc(name)).arg(width);
}

// m_body is left as it is, so the page can be read and then written on further.
QString ReportHtml::html() const { return QStringLiteral("<html><body>%1</body></html>").arg(m_body); }

} // namespace pu::reports
