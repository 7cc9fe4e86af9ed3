/*
 * Shows a figure right-aligned with as many decimals as the mask has, selected so that typing
 * replaces it.
 */
#include "NumberField.h"

namespace pu::screens {

using core::EntryText;
using core::Figure;

NumberField::NumberField(QString mask, QWidget* parent) : QLineEdit(parent), m_mask(std::move(mask))
{
    setAlignment(Qt::AlignRight);
}

void NumberField::setValue(const Figure& value)
{
    setText(value.toText(EntryText::decimals(m_mask)));
    selectAll();
}

} // namespace pu::screens
