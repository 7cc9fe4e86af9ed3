#pragma once

namespace pu::shell {

// What the desktop shows for the program: its icon, and the launcher entry it belongs to
// (desktopFileName, with the window class pu-balance that the entry names), from which the
// taskbar and the window switcher take the program's name. No application display name is
// set: Qt would append it to every window's title ("note — PU Equivalent Balancing
// Calculation"), and the titles are the screens' own.
class ProgramIdentity
{
public:
    // The program's name, as the launcher entry and the main menu's caption give it.
    static const char* displayName();
    // The AppStream id, also the name of the installed launcher entry and icon.
    static const char* appId();
    // The icon, compiled into the program (SVG).
    static const char* iconResource();
    static void apply();
};

} // namespace pu::shell
