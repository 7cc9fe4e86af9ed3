#pragma once

#include "ModalScreen.h"

class QLabel;

namespace pu::screens {

class RunState;

// The program's own message dialogs: a title and one or two lines of text, given by the
// caller in the caller's language.
//   messagebox_1line_exit  button Command1 "Exit"; no result
//   messagebox_2line_ok    buttons Command1 "OK" and Command2 "Cancel"; true only for OK
//   messagebox_1line_ok    the same with one line
// The lines are the labels L1 and L2; an empty line 2 shows nothing.
class MessageDialog : public ModalScreen
{
    Q_OBJECT

public:
    static void showExit(RunState& state, const QString& line, const QString& title, QWidget* parent = nullptr);
    static bool confirm(RunState& state, const QString& line, const QString& title, QWidget* parent = nullptr);
    static bool confirm2(RunState& state, const QString& line1, const QString& line2, const QString& title,
                         QWidget* parent = nullptr);

    enum class Kind { OneLineExit, TwoLineOk, OneLineOk };
    MessageDialog(Kind kind, const QString& line1, const QString& line2, const QString& title,
                  QWidget* parent = nullptr);
};

} // namespace pu::screens
