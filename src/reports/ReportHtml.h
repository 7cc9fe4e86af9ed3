#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace pu::reports {

// Writes the rich text of a report page. Every text given is escaped: a product name or a
// description is shown as typed, never read as markup.
class ReportHtml
{
public:
    void header(const QString& programTitle, const QString& subject, const QString& subtitle = {});
    // Label and value pairs under the header, without rules.
    void facts(const std::vector<std::pair<QString, QString>>& facts);
    void heading(const QString& text);
    void paragraph(const QString& text);

    // A ruled table: the header row repeats on every page; figures are right-aligned
    // (rightAligned[i] for column i).
    void beginTable(const QStringList& headers, const std::vector<bool>& rightAligned);
    void row(const QStringList& cells);
    void totalRow(const QStringList& cells);
    void endTable();

    // Label and value lines of a working, the value in a fixed-width font.
    void beginWorking();
    void workingLine(const QString& label, const QString& value, bool strong = false);
    void endWorking();

    void verdict(const QString& label, const QString& text, bool passed);
    // An image that the document holds as a resource under `name`, `width` pixels wide.
    void image(const QString& name, int width);

    QString html() const;

private:
    void cells(const QStringList& cells, const QString& style);

    QString m_body;
    std::vector<bool> m_rightAligned;
};

} // namespace pu::reports
