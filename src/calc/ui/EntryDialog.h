#pragma once

#include "screens/ModalScreen.h"

class QGridLayout;

namespace pu::calc::ui {

// The frame of the small entry dialogs: titled, a grid of entries over a centred row of
// Command1 "Enter" (calls enter()) and Command3 "Exit" (rejects); Escape does not close it.
class EntryDialog : public screens::ModalScreen
{
    Q_OBJECT

public:
    EntryDialog(const QString& objectName, QWidget* parent);

protected:
    // Checks the entries; accepts the dialog when they are right.
    virtual void enter() = 0;

    // The grid the entries go into, `columns` wide, with the buttons' row below row `rows - 1`.
    QGridLayout* entryGrid(int rows, int columns, int verticalSpacing);
};

} // namespace pu::calc::ui
