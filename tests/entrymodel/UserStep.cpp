/*
 * Turns user steps to and from the text of a test table: a sequence splits at semicolons, and a
 * step's words at spaces.
 */
#include "UserStep.h"

namespace entrymodel {

UserStep UserStep::parse(const QString& text)
{
    QStringList words = text.trimmed().split(u' ', Qt::SkipEmptyParts);
    UserStep step;
    if (words.isEmpty())
        return step;
    step.verb = words.takeFirst();
    step.args = words;
    return step;
}

QString sequenceText(const Sequence& steps)
{
    QStringList out;
    for (const UserStep& s : steps)
        out << s.text();
    return out.join(QStringLiteral("; "));
}

Sequence parseSequence(const QString& text)
{
    Sequence out;
    for (const QString& part : text.split(u';', Qt::SkipEmptyParts)) {
        // SkipEmptyParts still keeps a part made of spaces, so "enter; ;" would otherwise add a
        // step without a verb.
        if (!part.trimmed().isEmpty())
            out << UserStep::parse(part);
    }
    return out;
}

} // namespace entrymodel
