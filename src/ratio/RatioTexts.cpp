/*
 * Supplies the product names, verdicts and headings of the ratio reports through Qt's translation
 * lookup, except names, which is put together untranslated.
 */
#include "RatioTexts.h"

#include <QCoreApplication>

namespace pu::ratio {

namespace {
// The context string is part of the lookup key, so changing it would detach the existing
// translations.
QString tr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("pu::ratio::RatioTexts", text, disambiguation);
}
} // namespace

QString RatioTexts::suggestedThinner() { return tr("Suggested thinner"); }
QString RatioTexts::paintName() { return tr("PU paint"); }
QString RatioTexts::curingAgentName() { return tr("PU curing agent"); }

QString RatioTexts::balanced() { return tr("Equivalent balance"); }
QString RatioTexts::notBalanced() { return tr("Equivalent not balance"); }
QString RatioTexts::accurate() { return tr("Accuracy verified."); }
QString RatioTexts::inaccurate() { return tr("Inaccurate,please re-check"); }

QString RatioTexts::names(const QString& paint, const QString& curingAgent)
{
    return QStringLiteral("%1 : %2").arg(paint, curingAgent);
}

QString RatioTexts::weightRatioOf(const QString& paint, const QString& curingAgent)
{
    // The source text equals volumeRatioOf's; only the disambiguation lets a translation word the
    // two headings differently.
    return tr("%1 : %2", "the products of a weight ratio").arg(paint, curingAgent);
}

QString RatioTexts::volumeRatioOf(const QString& paint, const QString& curingAgent)
{
    return tr("%1 : %2", "the products of a volume ratio").arg(paint, curingAgent);
}

} // namespace pu::ratio
