#include "SolidContentScreen.h"

#include "EntryBox.h"

#include "calc/SolidContentStorage.h"
#include "reports/ReportWriter.h"
#include "reports/ui/ReportPreview.h"
#include "shell/AddPer.h"
#include "shell/DialogFrame.h"
#include "shell/MessageDialog.h"
#include "shell/PdfSavePrompts.h"
#include "shell/RunState.h"
#include "store/ui/SavedCalculationManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace pu::calc::ui {

using core::Product;

using core::Figure;
using core::SolidContentRow;
using reports::ReportInput;
using reports::ReportKind;
using reports::reportLayoutFor;
using reports::ReportWriter;
using reports::ui::ReportPreview;
using shell::AddPer;
using shell::DialogFrame;
using shell::MessageDialog;
using shell::PdfSavePrompts;
using shell::Prompter;
using shell::RunState;
using store::StoreResult;
using store::StoreStatus;
using store::ui::SavedCalculationManager;
using store::ui::SavedNames;

namespace {
bool resin(const ProductKind& kind) { return kind.product() == Product::Resin; }

QPushButton* makeButton(const char* name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setMinimumWidth(96);
    return b;
}
} // namespace

SolidContentScreen::SolidContentScreen(RunState& state, ProductKind kind, SolidContentStorage& storage,
                                       SavedNames& names, QWidget* parent)
    : QDialog(parent),
      m_state(state),
      m_table(kind),
      m_calculation(m_table),
      m_converter(state.converterFor(*this)),
      m_storage(storage),
      m_names(names)
{
    DialogFrame::titled(*this, kind.solidContentScreenName());
    setWindowState(Qt::WindowMaximized);
    build();
    retranslate();
    refreshList();
    zerodisplay();
    m_inf->hide();
    m_dataerr->hide();
    qApp->installEventFilter(this);
}

SolidContentScreen::~SolidContentScreen() { qApp->removeEventFilter(this); }

void SolidContentScreen::build()
{
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_proname = new QLineEdit(this);
    m_proname->setObjectName(QStringLiteral("proname"));
    m_proname->setMaxLength(30);
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_sc = new QComboBox(this);
    m_sc->setObjectName(QStringLiteral("sc"));
    m_sc->setMinimumWidth(120);
    m_label7 = new QLabel(this);
    m_label7->setObjectName(QStringLiteral("Label7"));
    m_add = makeButton("add", this);

    const char* boxNames[2][3] = {{"ohvalue", "oh_per", "ohew"}, {"nco_per", "ncoew", nullptr}};
    const char* labelNames[2][3] = {{"Label3", "Label4", "Label5"}, {"Label4", "Label5", nullptr}};
    const int row = resin(kind()) ? 0 : 1;
    for (int mode = 1; mode <= kind().modeCount(); ++mode) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(labelNames[row][mode - 1]));
        auto* entry = new EntryBox(mode, kind().isEquivalentWeight(mode), this);
        entry->setObjectName(QLatin1String(boxNames[row][mode - 1]));
        entry->setMinimumWidth(150);
        m_boxLabels[static_cast<size_t>(mode - 1)] = label;
        m_boxes[static_cast<size_t>(mode - 1)] = entry;
        connect(entry, &EntryBox::focused, this, [this, entry] { boxFocused(entry); });
        connect(entry, &QLineEdit::textEdited, this, [this, entry] { boxEdited(entry); });
        connect(entry, &EntryBox::enterPressed, this, [this, entry] { confirm(entry, true); });
    }
    auto* unit = new QLabel(QStringLiteral("%"), this);
    unit->setObjectName(QStringLiteral("Label6"));
    m_inf = new QCheckBox(QStringLiteral("INF"), this);
    m_inf->setObjectName(QStringLiteral("INF"));
    m_inf->setFocusPolicy(Qt::NoFocus);
    connect(m_inf, &QCheckBox::clicked, this, &SolidContentScreen::infToggled);
    m_dataerr = new QLabel(this);
    m_dataerr->setObjectName(QStringLiteral("dataerr"));
    m_dataerr->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setModel(&m_table);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setFont(QFont(QStringLiteral("monospace")));
    m_grid->horizontalHeader()->setFont(font());
    connect(&m_table, &QAbstractItemModel::modelReset, this, &SolidContentScreen::rebuildDeleteButtons);
    connect(&m_table, &QAbstractItemModel::rowsRemoved, this, &SolidContentScreen::rebuildDeleteButtons);

    m_load = makeButton("Command4", this);
    m_clear = makeButton("Command5", this);
    m_save = makeButton("Command2", this);
    m_report = makeButton("Report", this);
    m_exit = makeButton("exit", this);

    connect(m_sc, &QComboBox::activated, this, &SolidContentScreen::chooseSolidContent);
    connect(m_add, &QPushButton::clicked, this, &SolidContentScreen::addSolidContent);
    connect(m_load, &QPushButton::clicked, this, &SolidContentScreen::load);
    connect(m_clear, &QPushButton::clicked, this, &SolidContentScreen::clearCalculation);
    connect(m_save, &QPushButton::clicked, this, &SolidContentScreen::save);
    connect(m_report, &QPushButton::clicked, this, &SolidContentScreen::report);
    connect(m_exit, &QPushButton::clicked, this, &SolidContentScreen::exitScreen);

    auto* top = new QGridLayout;
    top->addWidget(m_label1, 0, 0);
    top->addWidget(m_proname, 0, 1, 1, 3);
    top->addWidget(m_label2, 1, 0);
    top->addWidget(m_sc, 1, 1);
    top->addWidget(m_add, 1, 2);
    top->addWidget(m_label7, 1, 3);
    top->setColumnStretch(4, 1);

    auto* entries = new QGridLayout;
    for (int mode = 1; mode <= kind().modeCount(); ++mode) {
        entries->addWidget(m_boxLabels[static_cast<size_t>(mode - 1)], 0, (mode - 1) * 2);
        entries->addWidget(box(mode), 1, (mode - 1) * 2);
    }
    entries->addWidget(unit, 1, (kind().percentMode() - 1) * 2 + 1);
    entries->addWidget(m_inf, 1, kind().modeCount() * 2 - 1);
    entries->setColumnStretch(kind().modeCount() * 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {m_load, m_clear, m_save, m_report, m_exit})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addLayout(entries);
    layout->addWidget(m_dataerr);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(900, 600);
}

void SolidContentScreen::retranslate()
{
    const bool oh = resin(kind());
    setWindowTitle(kind().solidContentCaption());
    m_label1->setText(tr("Description:"));
    m_label2->setText(tr("Solid Content(RESC%):"));
    // A caption of the Chinese screen only.
    m_label7->setText(m_state.language() == 1 ? tr("in which case the figures below, or") : QString());
    m_add->setText(tr("ALT%"));
    // The figures' labels are English in both languages.
    const QStringList labels = oh
        ? QStringList{QStringLiteral("OH Value (mg/g)"), QStringLiteral("OH%"), QStringLiteral("OH(EW)")}
        : QStringList{QStringLiteral("NCO%"), QStringLiteral("NCO(EW)")};
    for (int mode = 1; mode <= kind().modeCount(); ++mode)
        m_boxLabels[static_cast<size_t>(mode - 1)]->setText(labels.at(mode - 1));
    m_dataerr->setText(tr("Input mistake ! Please try again."));
    m_load->setText(tr("Load"));
    m_clear->setText(tr("Clear"));
    m_save->setText(tr("Save"));
    m_report->setText(tr("Report"));
    m_exit->setText(tr("Exit"));
    m_table.retranslate();
    rebuildDeleteButtons();
}

void SolidContentScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SolidContentScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_proname->setFocus();
}

void SolidContentScreen::rebuildDeleteButtons()
{
    for (int row = 0; row < m_table.size(); ++row) {
        const QModelIndex index = m_table.index(row, m_table.deleteColumn());
        if (!m_table.deletable(row)) {
            m_grid->setIndexWidget(index, nullptr);
            continue;
        }
        auto* button = new QPushButton(m_table.data(index).toString());
        button->setObjectName(QStringLiteral("delete"));
        button->setAutoDefault(false);
        const Figure sc = m_table.row(row).sc;
        connect(button, &QPushButton::clicked, this, [this, sc] { deleteRow(sc); });
        m_grid->setIndexWidget(index, button);
    }
}

// ---- entry boxes

EntryBox* SolidContentScreen::focusedBox() const
{
    for (int mode = 1; mode <= kind().modeCount(); ++mode) {
        if (box(mode)->hasFocus())
            return box(mode);
    }
    return nullptr;
}

void SolidContentScreen::setActive(EntryBox* entry)
{
    for (int mode = 1; mode <= kind().modeCount(); ++mode)
        box(mode)->setDimmed(box(mode) != entry);
}

void SolidContentScreen::keepFocus(EntryBox* entry)
{
    if (entry->hasFocus())
        return;
    m_keepingFocus = true;
    entry->setFocus();
    m_keepingFocus = false;
}

void SolidContentScreen::focusBox(EntryBox* entry)
{
    // The steps of a visit run here, not from the focus event: a window that is not active
    // yet (a dialog above it just closed) gets no focus event until later.
    keepFocus(entry);
    boxFocused(entry);
}

void SolidContentScreen::boxFocused(EntryBox* entry)
{
    if (m_keepingFocus)
        return;
    m_editing = entry;
    m_updatesw = false;
    const SolidContentRow& row = m_calculation.selectedRow();
    if (row.sc.isZero())
        return; // the boxes are disabled at 0 %
    setActive(entry);
    if (entry->isEquivalentWeight() && row.infsw)
        entry->setDimmed(true);
    if (!row.initsw) {
        entry->showValue(kind().value(row, entry->mode()));
        if (entry->isEquivalentWeight())
            m_inf->setChecked(row.infsw);
    } else {
        entry->setMask(EntryBox::Mask::OneDigit);
    }
    m_inf->setVisible(entry->isEquivalentWeight());
    equivalentWeightBox()->setLocked(m_inf->isChecked());
}

void SolidContentScreen::boxEdited(EntryBox* entry)
{
    m_updatesw = true;
    if (entry->mask() == EntryBox::Mask::OneDigit && !entry->text().isEmpty())
        confirm(entry, false);
}

bool SolidContentScreen::confirm(EntryBox* entry, bool byEnter)
{
    if (byEnter)
        m_nkeycode = Qt::Key_Return;
    const SolidContentRow& row = m_calculation.selectedRow();
    if (m_updatesw && row.initsw) {
        // The first digit of a new calculation ends the initial state; nothing is calculated.
        m_calculation.endInitialState();
        entry->setMask(EntryBox::Mask::Wide);
        keepFocus(entry);
        return false;
    }
    if (!m_updatesw) {
        if (m_nkeycode == Qt::Key_Return) {
            m_nkeycode = 0;
            return false;
        }
        return true;
    }
    entry->setCursorPosition(0);
    const std::optional<Figure> value = entry->value();
    const auto outcome = value ? m_calculation.process(entry->mode(), *value, m_converter)
                               : SolidContentCalculation::Outcome::OutOfRange;
    m_updatesw = false;
    m_nkeycode = 0;
    if (!handle(outcome, entry->mode()))
        return false;
    if (outcome != SolidContentCalculation::Outcome::Done) {
        entry->setText(QStringLiteral("0"));
        entry->setCursorPosition(0);
    }
    keepFocus(entry);
    return false;
}

// Tells the user what an operation's outcome means; false when the screen is closing.
bool SolidContentScreen::handle(SolidContentCalculation::Outcome outcome, int mode)
{
    using Outcome = SolidContentCalculation::Outcome;
    switch (outcome) {
    case Outcome::Done: showDataError(); return true;
    case Outcome::Lost: return false;
    case Outcome::TooLarge:
        m_state.prompter().message(QStringLiteral("NOTE"),
                                   tr("Input mistake ! The figures at some solid content would be too large."));
        return true;
    case Outcome::OutOfRange: break;
    }
    m_state.prompter().message(ProductKind::rangeTitle(mode), kind().rangeMessage(mode));
    return true;
}

bool SolidContentScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A click elsewhere while a box holds a changed value confirms the box first; the box
    // keeps the focus and the click has no further effect. (The click may have moved the
    // focus already, so the box is the one last entered.)
    if (event->type() == QEvent::MouseButtonPress && m_updatesw && m_editing) {
        auto* target = qobject_cast<QWidget*>(watched);
        EntryBox* entry = m_editing;
        if (target && target != entry && target->window() == this) {
            if (!confirm(entry, false))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SolidContentScreen::keyPressEvent(QKeyEvent* event)
{
    // Only the Exit button closes the screen.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void SolidContentScreen::closeEvent(QCloseEvent* event)
{
    if (m_exiting || m_state.quitsw)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// ---- the screen's procedures

void SolidContentScreen::nowfocus()
{
    m_inf->hide();
    for (int mode = 1; mode <= kind().modeCount(); ++mode) {
        EntryBox* entry = box(mode);
        if (entry->isDimmed())
            continue;
        if (entry->isEquivalentWeight())
            m_inf->show();
        focusBox(entry);
        return;
    }
}

void SolidContentScreen::zerodisplay()
{
    EntryBox* ew = equivalentWeightBox();
    const bool zero = m_calculation.selectedRow().sc.isZero();
    for (int mode = 1; mode <= kind().modeCount(); ++mode) {
        box(mode)->setEnabled(!zero);
        if (zero)
            box(mode)->setDimmed(true);
    }
    if (zero) {
        ew->setMask(EntryBox::Mask::Inf);
        m_inf->hide();
        m_inf->setChecked(true);
        m_inf->setEnabled(false);
    } else {
        if (ew->mask() == EntryBox::Mask::Inf)
            ew->setMask(EntryBox::Mask::Narrow);
        ew->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_inf->setEnabled(true);
    }
}

void SolidContentScreen::refreshList()
{
    m_sc->clear();
    m_sc->addItems(m_table.scEntries());
    m_sc->setCurrentIndex(m_calculation.selected());
}

void SolidContentScreen::showDataError() { m_dataerr->setVisible(m_calculation.dataError()); }

int SolidContentScreen::notedMode() const
{
    for (int mode = 1; mode < kind().modeCount(); ++mode) {
        if (!box(mode)->isDimmed())
            return mode;
    }
    return kind().modeCount();
}

void SolidContentScreen::chooseSolidContent(int index)
{
    m_calculation.select(index);
    zerodisplay();
    nowfocus();
    m_inf->setChecked(m_calculation.selectedRow().infsw);
}

void SolidContentScreen::addSolidContent()
{
    std::vector<Figure> existing;
    for (const SolidContentRow& r : m_table.rows())
        existing.push_back(r.sc);
    const std::optional<Figure> sc = AddPer::ask(m_state, existing, this);
    if (!sc)
        return;
    const auto outcome = m_calculation.addSolidContent(*sc, m_converter);
    if (!handle(outcome, 0) || outcome != SolidContentCalculation::Outcome::Done)
        return;
    for (int mode = 1; mode <= kind().modeCount(); ++mode)
        box(mode)->setText(QStringLiteral("0"));
    refreshList();
    zerodisplay();
    nowfocus();
    m_inf->setChecked(m_calculation.selectedRow().infsw);
}

void SolidContentScreen::deleteRow(const Figure& sc)
{
    if (m_state.prompter().message(QStringLiteral("Note"), tr("Are you sure ?"), Prompter::Buttons::YesNo)
        != Prompter::Answer::Yes)
        return;
    m_calculation.removeRow(m_table.indexOf(sc));
    refreshList();
    zerodisplay();
    EntryBox* entry = box(notedMode());
    if (entry->isEnabled())
        focusBox(entry);
}

void SolidContentScreen::infToggled(bool ticked)
{
    m_calculation.setNoGroups(ticked);
    EntryBox* ew = equivalentWeightBox();
    ew->setDimmed(ticked);
    ew->setLocked(ticked);
    m_dataerr->hide();
    if (!ticked) {
        ew->setDimmed(false);
        focusBox(ew);
    }
}

void SolidContentScreen::load()
{
    const std::optional<QString> name = SavedCalculationManager::choose(m_state, resin(kind()) ? 1 : 2, m_names, this);
    if (!name)
        return;
    auto rows = m_storage.load(*name);
    if (!rows) {
        m_state.prompter().message(QStringLiteral("NOTE"), rows.error().describe());
        return;
    }
    m_proname->setText(*name);
    m_calculation.load(std::move(rows.value()));
    refreshList();
    zerodisplay();
    const SolidContentRow& first = m_calculation.selectedRow();
    m_inf->setChecked(first.infsw);
    EntryBox* ew = equivalentWeightBox();
    if (m_inf->isVisible())
        ew->setDimmed(false);
    if (!first.sc.isZero()) {
        for (int mode = 1; mode <= kind().modeCount(); ++mode) {
            if (first.initsw)
                box(mode)->setMask(EntryBox::Mask::OneDigit);
            else
                box(mode)->showValue(kind().value(first, mode));
        }
        if (m_inf->isChecked()) {
            ew->setText(QStringLiteral("0"));
            ew->setDimmed(true);
        }
    }
    ew->setLocked(m_inf->isChecked());
    showDataError();
}

void SolidContentScreen::clearCalculation()
{
    const int mode = notedMode();
    m_calculation.clear();
    m_dataerr->hide();
    refreshList();
    zerodisplay();
    m_proname->clear();
    for (int m = 1; m <= kind().modeCount(); ++m)
        box(m)->setText(QStringLiteral("0"));
    m_inf->setChecked(false);
    equivalentWeightBox()->setLocked(false);
    focusBox(box(mode));
}

void SolidContentScreen::save()
{
    const QString name = m_proname->text();
    if (name.trimmed().isEmpty()) {
        MessageDialog::showExit(m_state, tr("Please input Description!"), tr("note"), this);
        return;
    }
    const StoreResult<bool> exists = m_storage.exists(name);
    if (!exists) {
        m_state.prompter().message(QStringLiteral("NOTE"), exists.error().describe());
        return;
    }
    if (exists.value()
        && !MessageDialog::confirm2(m_state, name.trimmed(), tr("is already exists. Do you want to replace it ?"),
                                    tr("note"), this))
        return;
    if (const StoreStatus failure = m_storage.replace(name, m_table.rows())) {
        m_state.prompter().message(QStringLiteral("NOTE"), failure->describe());
        return;
    }
    MessageDialog::showExit(m_state, tr("Save Successfully !"), QStringLiteral("ok"), this);
}

void SolidContentScreen::report()
{
    ReportInput input;
    input.proname = m_proname->text();
    input.solidRows = m_table.rows();
    input.date = QDate::currentDate();
    const ReportKind kindOfReport = resin(kind()) ? ReportKind::SolidContentOh : ReportKind::SolidContentNco;
    ReportPreview preview(ReportWriter::build(reportLayoutFor(kindOfReport, m_state.language() == 1), input),
                          PdfSavePrompts::pathAsker(m_state.prompter()),
                          PdfSavePrompts::failureNotice(m_state.prompter()), this);
    // As large as the screen above it, so the page can be read.
    DialogFrame::maximise(preview.dialog());
    m_state.prompter().exec(preview.dialog());
}

void SolidContentScreen::exitScreen()
{
    if (const StoreStatus failure = m_storage.compact())
        m_state.prompter().message(QStringLiteral("NOTE"), failure->describe());
    m_exiting = true;
    accept();
}

} // namespace pu::calc::ui
