#pragma once

#include "core/EntryText.h"
#include "core/Figure.h"

#include <QLineEdit>

namespace pu::screens {

// An entry box of an input dialog for a figure of a display mask such as "999.99" or
// "99,999.9999". Every key is taken as typed; read() tells what the text means, or why it is
// no number of the mask, so nothing typed is ever dropped or changed without a word. Setting
// a value selects the whole text, so typing replaces it.
class NumberField : public QLineEdit
{
    Q_OBJECT

public:
    NumberField(QString mask, QWidget* parent = nullptr);

    const QString& mask() const { return m_mask; }
    core::EntryText read() const { return core::EntryText::read(text(), m_mask); }
    void setValue(const core::Figure& value);

private:
    QString m_mask;
};

} // namespace pu::screens
