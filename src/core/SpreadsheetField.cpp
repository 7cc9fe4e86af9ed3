/*
 * Turns a cell's text into one pasteable field: separators are replaced first, and the formula
 * check runs on the result.
 */
#include "core/SpreadsheetField.h"

#include <QRegularExpression>

namespace pu::core {

QString SpreadsheetField::of(QString text)
{
    text.replace(u'\t', u' ');
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)"));
    const bool formula = !text.isEmpty() && QStringView(u"=+-@").contains(text.front());
    // A replaced line break counts here: "-5\n" has become "-5 ", no longer matches the number
    // pattern and gets the apostrophe.
    if (formula && !number.match(text).hasMatch())
        text.prepend(u'\'');
    return text;
}

} // namespace pu::core
