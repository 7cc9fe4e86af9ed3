// The floor of the start-up benchmark: a Qt Widgets program that shows one window and says
// so once it has painted, as pu-balance does for its login screen with PU_MARK_LOGIN_SHOWN.
// With the argument "text" the window also shows one line of text, so the floor includes
// the first use of the font system, which every screen with text pays.
#include <QApplication>
#include <QLabel>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

class FloorWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        QTimer::singleShot(0, this, [] {
            QTextStream(stdout) << "login shown" << Qt::endl;
            QApplication::quit();
        });
    }

private:
    bool m_painted = false;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    window.resize(600, 330);
    if (argc > 1 && QString::fromLatin1(argv[1]) == QLatin1String("text"))
        (new QLabel(QStringLiteral("Account"), &window))->move(20, 20);
    window.show();
    return app.exec();
}
