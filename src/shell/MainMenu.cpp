/*
 * Builds the menu screen and runs what the user starts from it. The pointer chooses and the click
 * opens: hover() keeps the current item's number in m_sw, and run() asks the registry for that
 * number's calculator and stays with it until it closes. A one-second timer refreshes the clock
 * and date fields through tick(). Calculators and the library share the run state with the menu,
 * and after either returns its quitsw decides whether the menu closes too.
 */
#include "MainMenu.h"

#include "screens/ScreenButton.h"

#include "MenuItem.h"
#include "screens/CalculatorRegistry.h"
#include "screens/DialogFrame.h"
#include "screens/RunState.h"
#include "store/ui/LibraryWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace pu::shell {

namespace {
// A display box filled by tick(). NoFocus keeps it out of the Tab order, which read-only alone
// does not.
QLineEdit* field(const QString& name, int width, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedWidth(width);
    return edit;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}
} // namespace

MainMenu::MainMenu(screens::RunState& state, const screens::CalculatorRegistry& calculators, QWidget* parent,
                   Clock clock)
    : screens::ModalScreen(QStringLiteral("main"), Frame::Titled, parent),
      m_state(state),
      m_calculators(calculators),
      m_clock(std::move(clock))
{
    setWindowTitle(QStringLiteral("Orvessa Software - PU Equivalent Balancing Calculation"));
    screens::DialogFrame::maximise(*this);

    auto* title = new QLineEdit(tr("PU Equivalent Balancing Calculation"), this);
    title->setObjectName(QStringLiteral("Text1"));
    title->setReadOnly(true);
    title->setFocusPolicy(Qt::NoFocus);
    title->setFrame(false);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setMinimumHeight(QFontMetrics(titleFont).height() + 12);
    QPalette titlePalette = title->palette();
    // A line edit paints its background with Base; giving it the Window colour makes the title
    // look like plain text on the screen.
    titlePalette.setColor(QPalette::Base, titlePalette.color(QPalette::Window));
    titlePalette.setColor(QPalette::Text, QColor(0, 0, 128));
    title->setPalette(titlePalette);

    // The brand: the same text twice, the second as a shadow behind the first.
    auto* brand = new QFrame(this);
    brand->setObjectName(QStringLiteral("box2"));
    brand->setFrameStyle(QFrame::Panel | QFrame::Raised);
    brand->setLineWidth(2);
    QFont brandFont = font();
    brandFont.setPointSize(14);
    brandFont.setBold(true);
    const QString brandText = tr("Orvessa Software");
    const QSize textSize = QFontMetrics(brandFont).size(Qt::TextSingleLine, brandText);
    brand->setFixedSize(textSize + QSize(36, 24));
    // Leaves room for the shadow: with a text w wide, this rectangle ends at 16 + w + 4 and the
    // shadow 2 further, at w + 22, inside the box's w + 36.
    const QRect textRect(QPoint(16, 10), textSize + QSize(4, 2));
    QLabel* shadow = label(QStringLiteral("Label2"), brandText, brand);
    QLabel* face = label(QStringLiteral("Label1"), brandText, brand);
    for (QLabel* l : {shadow, face}) {
        l->setFont(brandFont);
        l->setGeometry(textRect);
    }
    shadow->move(textRect.topLeft() + QPoint(2, 2));
    QPalette shadowPalette = shadow->palette();
    shadowPalette.setColor(QPalette::WindowText, QColor(150, 150, 150));
    shadow->setPalette(shadowPalette);
    QPalette facePalette = face->palette();
    facePalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    face->setPalette(facePalette);
    face->raise();

    const QString captions[] = {
        tr("PU Resin - OH calculation"),
        tr("PU Curing Agent - NCO calculation"),
        tr("Resin (Raw material) mixture - OH calculation"),
        tr("PU Curing Agent mixture - NCO calculation"),
        tr("Ratio of PU paint to PU curing agent"),
    };
    auto* items = new QVBoxLayout;
    items->setSpacing(14);
    // Item i has the number 101 + i, so captions[2] belongs to 103. The number is also what run()
    // passes to the registry: reordering the captions alone would put them on the wrong
    // calculators.
    for (int i = 0; i < 5; ++i) {
        m_items[i] = new MenuItem(101 + i, captions[i], this);
        m_items[i]->setMinimumWidth(560);
        connect(m_items[i], &MenuItem::hovered, this, &MainMenu::hover);
        // The number in the signal is dropped: run() opens m_sw, the item that is highlighted.
        connect(m_items[i], &MenuItem::clicked, this, [this] { run(); });
        items->addWidget(m_items[i]);
    }

    m_time = field(QStringLiteral("time"), 90, this);
    m_yy = field(QStringLiteral("yy"), 56, this);
    m_mm = field(QStringLiteral("mm"), 36, this);
    m_dd = field(QStringLiteral("dd"), 36, this);
    m_week = field(QStringLiteral("WEEK"), 110, this);
    auto* exit = new screens::ScreenButton("CmdExit", this, screens::ScreenButton::Role::Exit, tr("Exit"));
    exit->setMinimumWidth(110);
    connect(exit, &QPushButton::clicked, this, &MainMenu::exitMenu);
    // The team library: a small button beside the clock, and its key, beside the five items.
    auto* library = new screens::ScreenButton("library", this, screens::ScreenButton::Role::Library, tr("Library"));
    connect(library, &QPushButton::clicked, this, &MainMenu::openLibrary);
    // No report designer ships with the program: the maintenance hook is an empty label.
    auto* hook = label(QStringLiteral("Label9"), QString(), this);
    hook->setFixedSize(24, 24);

    auto* clockRow = new QHBoxLayout;
    clockRow->addWidget(hook);
    clockRow->addWidget(library);
    clockRow->addStretch();
    clockRow->addWidget(label(QStringLiteral("Label1"), tr("TIME:"), this));
    clockRow->addWidget(m_time);
    clockRow->addSpacing(20);
    clockRow->addWidget(m_yy);
    clockRow->addWidget(label(QStringLiteral("Label3"), QStringLiteral("-"), this));
    clockRow->addWidget(m_mm);
    clockRow->addWidget(label(QStringLiteral("Label4"), QStringLiteral("-"), this));
    clockRow->addWidget(m_dd);
    clockRow->addSpacing(12);
    clockRow->addWidget(m_week);
    clockRow->addSpacing(20);
    clockRow->addWidget(exit);

    // The title centred on the screen, the brand in the top right corner.
    auto* top = new QGridLayout;
    // Title and brand share one grid cell, so the brand takes no width from the title and does not
    // push it off centre.
    top->addWidget(title, 0, 0);
    top->addWidget(brand, 0, 0, Qt::AlignRight | Qt::AlignTop);

    auto* middle = new QHBoxLayout;
    middle->addStretch();
    middle->addLayout(items);
    middle->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addLayout(top);
    // Stretches of 1 above and 2 below put a third of the spare height over the items.
    layout->addStretch(1);
    layout->addLayout(middle);
    layout->addStretch(2);
    layout->addLayout(clockRow);

    // Both are called once by hand: the items get their first highlight, and the time fields would
    // otherwise stay blank until the timer first fires.
    item();
    tick();
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &MainMenu::tick);
    m_timer->start();
    exit->setFocus();
}

void MainMenu::hover(int number)
{
    // Repeated reports for the same item stop here, or m_oldsw would become equal to m_sw. From
    // 101, a move to 103 gives m_oldsw 101 and m_sw 103, and further reports of 103 change
    // neither.
    if (number == m_sw)
        return;
    m_oldsw = m_sw;
    m_sw = number;
    item();
}

void MainMenu::item()
{
    for (MenuItem* i : m_items)
        i->setCurrent(i->number() == m_sw);
}

void MainMenu::tick()
{
    // The date follows the clock past midnight.
    const QDateTime now = m_clock();
    // Date and time come from one reading, so they cannot belong to different days around
    // midnight.
    const QDate today = now.date();
    m_time->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
    m_yy->setText(QString::number(today.year()).rightJustified(4, QLatin1Char('0')));
    m_mm->setText(QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
    m_dd->setText(QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0')));
    // The weekday in the run's language: "Tuesday", "星期二".
    const QLocale locale = m_state.chinese() ? QLocale(QLocale::Chinese, QLocale::China) : QLocale::c();
    // The C locale gives English day names; dayOfWeek() and dayName() both count from Monday as 1
    // to Sunday as 7.
    m_week->setText(locale.dayName(today.dayOfWeek(), QLocale::LongFormat));
}

void MainMenu::run()
{
    std::unique_ptr<QDialog> screen = m_calculators.make(m_sw, m_state, this);
    if (!screen)
        return;
    // Replaces the window flags: a title bar without system menu or close button. Done before
    // exec() shows the screen, because changing the flags hides a window that is already visible.
    screen->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    screens::DialogFrame::maximise(*screen);
    screen->setModal(true);
    m_state.prompter().exec(*screen);
    // The calculator is destroyed before the menu it ran over can close.
    screen.reset();
    if (m_state.quitsw) {
        // The calculator lost the server: the run ends without a logout record.
        done(QDialog::Rejected);
    }
}

void MainMenu::openLibrary()
{
    store::ui::LibraryWindow::run(m_state, nullptr, this);
    if (m_state.quitsw)
        done(QDialog::Rejected); // the library lost the server, as a calculator may
}

void MainMenu::exitMenu()
{
    // A run without a connection has nowhere to write the record; the menu ends all the same.
    if (m_state.connection)
        m_state.connection->recordLogout(); // the result is not tested: Exit ends the run in any case
    done(QDialog::Accepted);
}

} // namespace pu::shell
