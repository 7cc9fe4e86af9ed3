/*
 * Supplies the fixed wording of the reports, with one function for each language. Both start from
 * an empty ReportTexts and fill the same fields in the same order, which makes them easy to
 * compare side by side. Some texts are templates whose %1 and %2 are filled in later, so a changed
 * wording must keep those marks.
 */
#include "ReportTexts.h"

namespace pu::reports {

// A field that is not assigned stays an empty string without any compile error, so a new field
// needs a line both here and in chinese().
ReportTexts ReportTexts::english()
{
    ReportTexts t;
    t.programTitle = QStringLiteral("PU Equivalent Balancing Calculation");
    // Capital MM is the month in Qt's date formats. 5 March 2024 prints as 2024-03-05.
    t.dateFormat = QStringLiteral("yyyy-MM-dd");
    t.dateLabel = QStringLiteral("Date:");
    t.solidOhSubject = QStringLiteral("PU Resin - OH calculation");
    t.solidNcoSubject = QStringLiteral("PU Curing Agent - NCO calculation");
    t.mixtureOhSubject = QStringLiteral("Resin (Raw material) mixture - OH calculation");
    t.mixtureNcoSubject = QStringLiteral("PU Curing Agent mixture - NCO calculation");
    t.ratioSubject = QStringLiteral("Ratio of PU paint to PU curing agent");
    t.originalWeight = QStringLiteral("Weight Ratio - Original ratio");
    t.newWeight = QStringLiteral("Weight Ratio - New ratio");
    t.originalVolume = QStringLiteral("Original Volume Ratio");
    t.newVolume = QStringLiteral("New Volume Ratio");
    t.descriptionLabel = QStringLiteral("Description:");
    t.productNameLabel = QStringLiteral("Product name:");
    t.saveNameLabel = QStringLiteral("Save Name:");
    t.paintLabel = QStringLiteral("PU paint");
    t.curingAgentLabel = QStringLiteral("PU curing agent");
    t.solidContentHeader = QStringLiteral("Solid Content(RESC%)");
    t.descriptionHeader = QStringLiteral("Description");
    t.quantityHeader = QStringLiteral("Quantity");
    t.totalMixing = QStringLiteral("Total Mixing:");
    t.noComponents = QStringLiteral("No components.");
    t.sideHeading = QStringLiteral("%1: %2");
    t.weightRatio = QStringLiteral("Weight Ratio");
    t.volumeRatio = QStringLiteral("Volume Ratio");
    t.erFormula = QStringLiteral("Equivalent balance");
    t.factorX = QStringLiteral("X");
    // This line and the next express one ratio from either side: for x = 0.25 the first reads 1 :
    // 0.25 and the second 4 : 1.
    t.weightRatioLine = QStringLiteral("%1 = 1 : %2");
    t.invertedRatioLine = QStringLiteral("%1 = %2 : 1");
    t.notComputable = QStringLiteral("not computable");
    t.verdictLabel = QStringLiteral("Verdict:");
    return t;
}

// The Chinese literals come out right only if the compiler reads this source in the encoding it
// was saved in.
ReportTexts ReportTexts::chinese()
{
    ReportTexts t;
    t.programTitle = QStringLiteral("PU当量平衡计算");
    // The characters for year, month and day are not format letters, so they pass through
    // unchanged: 5 March 2024 prints as 2024年03月05日.
    t.dateFormat = QStringLiteral("yyyy年MM月dd日");
    t.dateLabel = QStringLiteral("日期");
    t.solidOhSubject = QStringLiteral("PU树脂OH之计算");
    t.solidNcoSubject = QStringLiteral("PU固化剂NCO之计算");
    t.mixtureOhSubject = QStringLiteral("混合原料OH之计算");
    t.mixtureNcoSubject = QStringLiteral("混合PU固化剂NCO之计算");
    t.ratioSubject = QStringLiteral("PU涂料与PU固化剂之比例计算");
    t.originalWeight = QStringLiteral("重量比 - 原比值");
    t.newWeight = QStringLiteral("重量比 - 新比值");
    t.originalVolume = QStringLiteral("原体积比");
    t.newVolume = QStringLiteral("新体积比");
    t.descriptionLabel = QStringLiteral("原料品名");
    t.productNameLabel = QStringLiteral("产品品名");
    t.saveNameLabel = QStringLiteral("存档名称");
    t.paintLabel = QStringLiteral("PU涂料");
    t.curingAgentLabel = QStringLiteral("PU固化剂");
    t.solidContentHeader = QStringLiteral("固成份(RESC%)");
    // The same words as descriptionLabel, yet a separate field, because the English label ends in
    // a colon and the English column header does not.
    t.descriptionHeader = QStringLiteral("原料品名");
    t.quantityHeader = QStringLiteral("数量");
    t.totalMixing = QStringLiteral("混合");
    t.noComponents = QStringLiteral("无原料");
    // The full-width colon fills a whole character cell, so no space follows it as in the English
    // template.
    t.sideHeading = QStringLiteral("%1：%2");
    t.weightRatio = QStringLiteral("重量比");
    t.volumeRatio = QStringLiteral("体积比");
    t.erFormula = QStringLiteral("当量平衡式");
    t.factorX = QStringLiteral("X");
    t.weightRatioLine = QStringLiteral("%1 = 1 : %2");
    t.invertedRatioLine = QStringLiteral("%1 = %2 : 1");
    t.notComputable = QStringLiteral("无法计算");
    // The colon belongs to the text, since ReportHtml::verdict puts only a space between the label
    // and the verdict.
    t.verdictLabel = QStringLiteral("验算结果：");
    return t;
}

} // namespace pu::reports
