#pragma once

namespace pu::reports {

// The family every report is set in: it holds both Latin and Chinese glyphs, so a report
// looks the same and its Chinese text survives into a PDF whatever else is installed.
// The same family as the program's screens.
inline constexpr const char* reportFontFamily = "WenQuanYi Micro Hei";

} // namespace pu::reports
