#pragma once

#include <QString>

namespace pu::ratio {

// The texts that the ratio calculations write into rows and report values, in the language
// of the run (the Chinese translation is installed when the run's language is Chinese).
class RatioTexts
{
public:
    static QString suggestedThinner(); // a suggested-thinner row's description
    static QString paintName();        // product name 1 when the page's name is blank
    static QString curingAgentName();  // product name 2 when the page's name is blank

    static QString balanced();    // the new weight ratio keeps the equivalents within 1 %
    static QString notBalanced(); // it does not
    static QString accurate();    // the new volume ratio is reached within 1 %
    static QString inaccurate();  // it is not

    // "paint : curing agent", the two product names of a ratio, the same in every language.
    static QString names(const QString& paint, const QString& curingAgent);
    // The heading lines of the volume-ratio working (pstr1, pstr6): the two product names,
    // with "weight ratio" (resp. "volume ratio") after them in Chinese.
    static QString weightRatioOf(const QString& paint, const QString& curingAgent);
    static QString volumeRatioOf(const QString& paint, const QString& curingAgent);
};

} // namespace pu::ratio
