/*
 * Turns the figures of one server call into fixed-width decimal texts, or names the first figure
 * that does not fit. Each public builder lists its arguments as name, figure and width in the
 * statement's order and hands them to fixed(), which formats them one after another. Callers check
 * fits() before using the values; figures() reads the texts back, giving the numbers as rounded
 * for sending.
 */
#include "ArgumentWidths.h"

#include <initializer_list>

namespace pu::server {

using core::Figure;

namespace {
constexpr int kOhValueWidth = 10;
constexpr int kPercentWidth = 11;
constexpr int kRecalculationPercentWidth = 13;
constexpr int kOtherWidth = 13;

struct Argument
{
    const char* name;
    // Refers to the caller's figure without copying it, so an Argument must not outlive the call
    // that lists it.
    const Figure& value;
    int width;
};

ArgumentWidths::Texts fixed(std::initializer_list<Argument> arguments)
{
    ArgumentWidths::Texts texts;
    texts.values.reserve(qsizetype(arguments.size()));
    for (const Argument& argument : arguments) {
        const std::optional<QString> text = argument.value.toFixed(argument.width, ArgumentWidths::decimals);
        if (!text) {
            // Drops the texts gathered so far, so a refusal leaves no partial list: if ohvalue
            // fits and oh does not, values is empty and tooWide is "oh".
            texts.values.clear();
            texts.tooWide = QString::fromLatin1(argument.name);
            return texts;
        }
        texts.values << *text;
    }
    return texts;
}
} // namespace

QList<Figure> ArgumentWidths::Texts::figures() const
{
    QList<Figure> out;
    out.reserve(values.size());
    // A text that does not parse becomes a default Figure, which keeps one entry per text and the
    // positions matching the arguments.
    for (const QString& text : values)
        out << Figure::parse(text).value_or(Figure());
    return out;
}

int ArgumentWidths::percentWidth(CalcServer::Widths widths)
{
    return widths == CalcServer::Widths::Recalculation ? kRecalculationPercentWidth : kPercentWidth;
}

ArgumentWidths::Texts ArgumentWidths::puOh(const OhFigures& given, CalcServer::Widths widths)
{
    return fixed({{"ohvalue", given.ohvalue, kOhValueWidth},
                  {"oh", given.oh, percentWidth(widths)},
                  {"ohew", given.ohew, kOtherWidth}});
}

ArgumentWidths::Texts ArgumentWidths::puNco(const NcoFigures& given, CalcServer::Widths widths)
{
    return fixed({{"nco", given.nco, percentWidth(widths)}, {"ncoew", given.ncoew, kOtherWidth}});
}

ArgumentWidths::Texts ArgumentWidths::mixcc(const Figure& newRatio, const Figure& originalRatio)
{
    return fixed({{"newratio", newRatio, kOtherWidth}, {"originalratio", originalRatio, kOtherWidth}});
}

ArgumentWidths::Texts ArgumentWidths::pper(const Figure& quantity, const Figure& paintGravity, const Figure& ratio,
                                           const Figure& curingGravity)
{
    return fixed({{"quantity", quantity, kOtherWidth},
                  {"paintgravity", paintGravity, kOtherWidth},
                  {"ratio", ratio, kOtherWidth},
                  {"curinggravity", curingGravity, kOtherWidth}});
}

} // namespace pu::server
