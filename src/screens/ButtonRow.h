#pragma once

#include <QHBoxLayout>

#include <initializer_list>

class QPushButton;

namespace pu::screens {

// A screen's row of buttons at its right edge, each wide enough for its caption in either
// language.
class ButtonRow : public QHBoxLayout
{
    Q_OBJECT

public:
    explicit ButtonRow(std::initializer_list<QPushButton*> buttons);
};

} // namespace pu::screens
