#pragma once

#include <QString>

namespace pu::reports {

// The fixed texts of the layouts of one language. A layout's language is part of its name,
// so these are chosen by the layout, not by the running translation.
struct ReportTexts
{
    QString programTitle;
    QString dateFormat; // QDate::toString format
    QString dateLabel;

    QString solidOhSubject;
    QString solidNcoSubject;
    QString mixtureOhSubject;
    QString mixtureNcoSubject;
    QString ratioSubject;
    QString originalWeight;
    QString newWeight;
    QString originalVolume;
    QString newVolume;

    QString descriptionLabel; // single-product screens' name box
    QString productNameLabel; // mixture screens' name box
    QString saveNameLabel;
    QString paintLabel;
    QString curingAgentLabel;

    QString solidContentHeader;
    QString descriptionHeader;
    QString quantityHeader;
    QString totalMixing;
    QString noComponents;

    QString sideHeading; // %1 the side, %2 its product name
    QString weightRatio;
    QString volumeRatio;
    QString erFormula;
    QString factorX;
    QString weightRatioLine;   // %1 names, %2 x: paint : curing agent = 1 : x
    QString invertedRatioLine; // %1 names, %2 1/x
    QString notComputable;
    QString verdictLabel;

    static ReportTexts english();
    static ReportTexts chinese();
};

} // namespace pu::reports
