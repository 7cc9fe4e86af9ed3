#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace pu::reports {

// The twelve report layouts. Each report has a Chinese layout (name ending "_ch") and an
// English one ("_en"); the name is what the screens ask for.
enum class ReportLayout {
    PuOhCh,
    PuOhEn, // one PU resin at several solid contents
    PuNcoCh,
    PuNcoEn, // one PU curing agent at several solid contents
    OhCh,
    OhEn, // a resin mixture
    NcoCh,
    NcoEn, // a curing agent mixture
    MixCh,
    MixEn, // weight ratio of paint to curing agent
    MixChVm,
    MixEnVm, // volume ratio of paint to curing agent
};

// What a report is about, whatever its language.
enum class ReportKind { SolidContentOh, SolidContentNco, MixtureOh, MixtureNco, WeightRatio, VolumeRatio };

inline constexpr std::array<ReportLayout, 12> allReportLayouts = {
    ReportLayout::PuOhCh, ReportLayout::PuOhEn, ReportLayout::PuNcoCh, ReportLayout::PuNcoEn,
    ReportLayout::OhCh,   ReportLayout::OhEn,   ReportLayout::NcoCh,   ReportLayout::NcoEn,
    ReportLayout::MixCh,  ReportLayout::MixEn,  ReportLayout::MixChVm, ReportLayout::MixEnVm,
};

// "pu_oh_ch", "mix_en_vm", ...
QString reportLayoutName(ReportLayout layout);
// The layout of that name; nothing for any other text.
std::optional<ReportLayout> reportLayoutFromName(QStringView name);
ReportKind reportKind(ReportLayout layout);
bool isChineseLayout(ReportLayout layout);
// The layout a screen previews: the Chinese one when the run's language is Chinese.
ReportLayout reportLayoutFor(ReportKind kind, bool chinese);

} // namespace pu::reports
