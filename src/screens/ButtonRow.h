#pragma once

#include <QHBoxLayout>

#include <vector>

class QPushButton;

namespace pu::screens {

// A screen's row of buttons at its right edge, each wide enough for its caption in either
// language.
class ButtonRow : public QHBoxLayout
{
    Q_OBJECT

public:
    explicit ButtonRow(const std::vector<QPushButton*>& buttons);
};

} // namespace pu::screens
