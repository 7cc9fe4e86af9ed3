/*
 * Translates between a layout, its name, and the pair of report kind and language. Each name is
 * spelled only in reportLayoutName; the lookup by name runs through allReportLayouts and compares
 * against it, so the two directions cannot drift apart. reportLayoutFor is the inverse of
 * reportKind and isChineseLayout taken together. A new layout has to be entered in the enum, the
 * array and these switches.
 */
#include "ReportLayout.h"

namespace pu::reports {

QString reportLayoutName(ReportLayout layout)
{
    switch (layout) {
    case ReportLayout::PuOhCh: return QStringLiteral("pu_oh_ch");
    case ReportLayout::PuOhEn: return QStringLiteral("pu_oh_en");
    case ReportLayout::PuNcoCh: return QStringLiteral("pu_nco_ch");
    case ReportLayout::PuNcoEn: return QStringLiteral("pu_nco_en");
    case ReportLayout::OhCh: return QStringLiteral("oh_ch");
    case ReportLayout::OhEn: return QStringLiteral("oh_en");
    case ReportLayout::NcoCh: return QStringLiteral("nco_ch");
    case ReportLayout::NcoEn: return QStringLiteral("nco_en");
    case ReportLayout::MixCh: return QStringLiteral("mix_ch");
    case ReportLayout::MixEn: return QStringLiteral("mix_en");
    case ReportLayout::MixChVm: return QStringLiteral("mix_ch_vm");
    case ReportLayout::MixEnVm: return QStringLiteral("mix_en_vm");
    }
    // Reached only by a value outside the enum, which yields a null string.
    return {};
}

std::optional<ReportLayout> reportLayoutFromName(QStringView name)
{
    // The match is exact and case-sensitive: "mix_ch" finds MixCh, "MIX_CH" finds nothing.
    for (ReportLayout layout : allReportLayouts)
        if (name == reportLayoutName(layout))
            return layout;
    return std::nullopt;
}

ReportKind reportKind(ReportLayout layout)
{
    switch (layout) {
    case ReportLayout::PuOhCh:
    case ReportLayout::PuOhEn: return ReportKind::SolidContentOh;
    case ReportLayout::PuNcoCh:
    case ReportLayout::PuNcoEn: return ReportKind::SolidContentNco;
    case ReportLayout::OhCh:
    case ReportLayout::OhEn: return ReportKind::MixtureOh;
    case ReportLayout::NcoCh:
    case ReportLayout::NcoEn: return ReportKind::MixtureNco;
    case ReportLayout::MixCh:
    case ReportLayout::MixEn: return ReportKind::WeightRatio;
    // The volume layouts leave the switch for the final return, so the function returns a value on
    // every path.
    case ReportLayout::MixChVm:
    case ReportLayout::MixEnVm: break;
    }
    return ReportKind::VolumeRatio;
}

bool isChineseLayout(ReportLayout layout)
{
    switch (layout) {
    case ReportLayout::PuOhCh:
    case ReportLayout::PuNcoCh:
    case ReportLayout::OhCh:
    case ReportLayout::NcoCh:
    case ReportLayout::MixCh:
    case ReportLayout::MixChVm: return true;
    // Covers the English layouts. A new Chinese layout missing from the list above would land here
    // and be printed with English texts.
    default: return false;
    }
}

ReportLayout reportLayoutFor(ReportKind kind, bool chinese)
{
    switch (kind) {
    case ReportKind::SolidContentOh: return chinese ? ReportLayout::PuOhCh : ReportLayout::PuOhEn;
    case ReportKind::SolidContentNco: return chinese ? ReportLayout::PuNcoCh : ReportLayout::PuNcoEn;
    case ReportKind::MixtureOh: return chinese ? ReportLayout::OhCh : ReportLayout::OhEn;
    case ReportKind::MixtureNco: return chinese ? ReportLayout::NcoCh : ReportLayout::NcoEn;
    case ReportKind::WeightRatio: return chinese ? ReportLayout::MixCh : ReportLayout::MixEn;
    case ReportKind::VolumeRatio: break;
    }
    return chinese ? ReportLayout::MixChVm : ReportLayout::MixEnVm;
}

} // namespace pu::reports
