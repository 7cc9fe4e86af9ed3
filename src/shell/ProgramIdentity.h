#pragma once

namespace pu::shell {

// What the desktop shows for the program: its name in the taskbar and window switcher (the
// application display name, which leaves every window's own title as it is), its icon, and
// the launcher entry it belongs to. The display name is the end of the main menu's caption,
// so that caption is shown unchanged.
class ProgramIdentity
{
public:
    static const char* displayName();
    // The AppStream id, also the name of the installed launcher entry and icon.
    static const char* appId();
    // The icon, compiled into the program (SVG).
    static const char* iconResource();
    static void apply();
};

} // namespace pu::shell
