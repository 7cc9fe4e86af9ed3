/*
 * Runs a modal search over the saved single products and mixtures of one product and hands back
 * the entry the user loads. The constructor builds the widgets and fills the list once; after that
 * each search replaces the model's list as a whole, single products first. The rows that the list
 * widget reports index that same model list, so loading and deleting read their entry from it.
 * Table failures go through told(), which also closes the dialog when the connection is gone. The
 * run state and both tables are held by reference and must outlive the dialog.
 */
#include "ComponentPicker.h"

#include "PickerListModel.h"
#include "SavedList.h"
#include "StoreFailure.h"

#include "screens/MessageDialog.h"
#include "screens/RunState.h"
#include "screens/ScreenButton.h"
#include "store/SavedMixtures.h"
#include "store/SavedSingleProducts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pu::store::ui {

using core::Product;
using screens::MessageDialog;
using screens::RunState;
using screens::ScreenButton;
using store::PickedComponent;
using store::PickerList;
using store::SavedMixtures;
using store::SavedSingleProducts;

namespace {
// The search box takes what a name box takes.
constexpr int kSearchLength = 30;
} // namespace

// The result is read however the dialog ended. Only load() writes m_picked, so leaving by Exit
// gives an empty optional.
std::optional<PickedComponent> ComponentPicker::choose(RunState& state, SavedSingleProducts& singles,
                                                       SavedMixtures& mixtures, QWidget* parent)
{
    ComponentPicker dialog(state, singles, mixtures, parent);
    state.prompter().exec(dialog);
    return dialog.picked();
}

ComponentPicker::ComponentPicker(RunState& state, SavedSingleProducts& singles, SavedMixtures& mixtures,
                                 QWidget* parent)
    : ModalScreen(singles.product() == Product::Resin ? QStringLiteral("f1") : QStringLiteral("f2"), Frame::Titled,
                  parent),
      m_state(state),
      m_singles(singles),
      m_mixtures(mixtures)
{
    // Both tables must belong to one product, because the screen name and the model are chosen
    // from the single products' table alone.
    Q_ASSERT(singles.product() == mixtures.product());

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setMaxLength(kSearchLength);
    m_label->setBuddy(m_text);
    m_search = new ScreenButton("Command1", this, ScreenButton::Role::Search);
    connect(m_search, &QPushButton::clicked, this, &ComponentPicker::search);
    connect(m_text, &QLineEdit::returnPressed, this, &ComponentPicker::search);

    auto* options = new QGroupBox(this);
    options->setObjectName(QStringLiteral("Optiongroup1"));
    m_choice = new QButtonGroup(this);
    auto* optionRow = new QHBoxLayout(options);
    // The button ids 0, 1 and 2 equal the Choice values Both, Materials and Products, which
    // choice() relies on. Object names count from one, so id 0 is Option1. A new option needs its
    // place in the enum, in the array size and in retranslate().
    for (int i = 0; i < int(m_options.size()); ++i) {
        m_options[size_t(i)] = new QRadioButton(options);
        m_options[size_t(i)]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        m_choice->addButton(m_options[size_t(i)], i);
        optionRow->addWidget(m_options[size_t(i)]);
    }
    optionRow->addStretch();
    m_matchCase = new QCheckBox(options);
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    m_matchCase->setChecked(true);
    optionRow->addWidget(m_matchCase);
    connect(m_matchCase, &QCheckBox::clicked, this, &ComponentPicker::search);
    // One option has to be checked before the first search: with none checked the group reports id
    // -1, which is no Choice. Checking it in code emits no idClicked, so the constructor runs its
    // first search itself.
    m_options[0]->setChecked(true);
    // Every click of an option searches again, the option already chosen included.
    connect(m_choice, &QButtonGroup::idClicked, this, &ComponentPicker::search);

    m_model = new PickerListModel(singles.product(), this);
    m_list = new SavedList(this);
    m_list->setObjectName(QStringLiteral("sqlsavename"));
    m_list->setListModel(m_model);
    connect(m_list, &SavedList::loadClicked, this, &ComponentPicker::load);
    connect(m_list, &SavedList::deleteClicked, this, &ComponentPicker::remove);

    m_exit = new ScreenButton("exit", this, ScreenButton::Role::Exit);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_label);
    searchRow->addWidget(m_text, 1);
    searchRow->addWidget(m_search);
    layout->addLayout(searchRow);
    layout->addWidget(options);
    layout->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    resize(640, 480);

    retranslate();
    // Comes after all the widgets are made, since it reads the box, the options and the check box
    // and fills the model and the list.
    search();
    m_text->setFocus();
}

// Sets texts only and runs no search, so it can be called again at each language change without
// touching what the user typed or chose.
void ComponentPicker::retranslate()
{
    setWindowTitle(tr("Product management"));
    m_label->setText(tr("Description:"));
    m_search->setText(tr("Search"));
    m_options[0]->setText(tr("Material/Product"));
    m_options[1]->setText(tr("Material"));
    m_options[2]->setText(tr("Product"));
    m_matchCase->setText(tr("Match case"));
    m_exit->setText(tr("Exit"));
    m_model->retranslate();
}

void ComponentPicker::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    ModalScreen::changeEvent(event);
}

ComponentPicker::Choice ComponentPicker::choice() const { return Choice(m_choice->checkedId()); }

// Each table is asked unless the choice rules it out: id 0 passes both conditions, id 1 only the
// first, id 2 only the second. Mixtures are appended, which keeps them below the single products.
// If either table fails, nothing partial is shown.
void ComponentPicker::search()
{
    const QString text = m_text->text();
    const Qt::CaseSensitivity letterCase = m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    PickerList list;
    if (choice() != Choice::Products) {
        StoreResult<PickerList> singles = m_singles.pickerList(text, letterCase);
        if (!singles) {
            // Emptied before the message appears, so no row of the previous search can be loaded
            // or deleted as if it matched the present one.
            m_model->setList({});
            told(singles.error());
            return;
        }
        list = std::move(singles.value());
    }
    if (choice() != Choice::Materials) {
        const StoreResult<PickerList> mixtures = m_mixtures.pickerList(text, letterCase);
        if (!mixtures) {
            m_model->setList({});
            told(mixtures.error());
            return;
        }
        list.append(mixtures.value());
    }
    m_model->setList(std::move(list));
    m_list->setCurrentRow(0);
}

void ComponentPicker::load(int row)
{
    // Stored before accept(), because choose() reads it as soon as the dialog has ended.
    m_picked = m_model->list().at(row);
    accept();
}

void ComponentPicker::remove(int row)
{
    // Taken by value, as the entry is still needed after the question has run its own event loop.
    const PickedComponent entry = m_model->list().at(row);
    if (entry.isMixture())
        return; // a mixture has no Delete button
    if (!MessageDialog::confirm2(m_state, tr("Is it okay to delete this data?"), QString(), QStringLiteral("Note"),
                                 this))
        return;
    // A StoreStatus with a value is a failure. Only the row's solid content goes: a product saved
    // at 40 and 50 keeps its 50 entry when the 40 row is deleted.
    if (const StoreStatus failure = m_singles.removeSolidContent(entry.savename, entry.solidContent)) {
        // With the connection lost the dialog is already closing, and a new search would only run
        // into the same loss.
        if (!told(*failure))
            search(); // the list shows what the tables hold
        return;
    }
    m_model->removeEntry(row);
    // The entries below have moved up by one, so the same row number now selects the next entry:
    // after deleting row 2, the former row 3 is current.
    m_list->setCurrentRow(row);
}

bool ComponentPicker::told(const StoreError& error)
{
    // Closed before the calculator under it, which the connection-lost rule closes.
    const bool lost = error.connectionLost();
    // Queued, so the dialog closes from the event loop and not underneath the search or delete
    // still running. It is posted before the telling, which puts it ahead of a close that the
    // telling posts.
    if (lost)
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    // Told over the parent and not over this dialog, which the queued reject may close in the
    // meantime.
    StoreFailure::tell(m_state, error, QStringLiteral("Note"), parentWidget());
    return lost;
}

} // namespace pu::store::ui
