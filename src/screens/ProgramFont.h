#pragma once

namespace pu::screens {

// Sets the program's font to one that holds both Latin and Chinese glyphs, so that screens
// and printed reports do not depend on which fonts happen to be installed.
class ProgramFont
{
public:
    static const char* family();
    static void apply();
};

} // namespace pu::screens
