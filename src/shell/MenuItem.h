#pragma once

#include <QFrame>

class QLabel;

namespace pu::shell {

// One item of the main menu: a container C<number> holding its caption label L. Tells when
// the pointer comes over it and when it is clicked; shows the normal or the current look.
class MenuItem : public QFrame
{
    Q_OBJECT

public:
    MenuItem(int number, const QString& caption, QWidget* parent = nullptr);

    int number() const { return m_number; }
    bool isCurrent() const { return m_current; }
    // Normal: light green background, dark red caption. Current: blue background, white caption.
    void setCurrent(bool current);

    static QColor background(bool current);
    static QColor captionColor(bool current);

Q_SIGNALS:
    void hovered(int number);
    void clicked(int number);

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_number;
    bool m_current = false;
    QLabel* m_caption;
};

} // namespace pu::shell
