/*
 * Drives the component picker as a user would, with key presses and mouse clicks on the open
 * dialog, over real tables in a temporary directory. Each test hands a script to the prompter and
 * then calls ComponentPicker::choose, which shows the dialog, lets the script act on it and
 * returns the entry picked or nothing. The scripts compare the visible rows after each step; what
 * was picked or deleted is checked once the dialog has closed. Widgets are found by object name,
 * so renaming one in the dialog breaks the tests.
 */
#include "ButtonKeys.h"
#include "ListDriver.h"
#include "ScriptedPrompter.h"
#include "TestMain.h"

#include "screens/RunState.h"
#include "store/MixtureTable.h"
#include "store/SolidContentTable.h"
#include "store/ui/ComponentPicker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace pu::core;
using namespace pu::screens;
using namespace pu::store;
using namespace pu::store::ui;
using namespace ListDriver;

namespace {

using Button = SavedListModel::Button;
constexpr auto Single = PickedComponent::From::SingleProduct;
constexpr auto Mixture = PickedComponent::From::Mixture;

// The parse result is dereferenced unchecked, so only valid figures may be passed.
Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

// Saved single products and mixtures of one product, in tables the picker reads as the
// mixture screens hold them open (shared); the OH value (NCO %) of each entry in brackets:
//   t01/t02  "Resin A" at 100 (120) and 50 % (60), "resin b" at 80 % (44.5), "Big Resin" at 60 % (0)
//   t03/t04  "Mix A" (77.25) and "mix b" (1234.5) with their totals rows, "Orphan" without one
struct Tables
{
    explicit Tables(Product product)
    {
        // Both tables must open, as value() is taken without a check. Shared access lets the tests
        // open further handles on the same files.
        singles = std::move(SolidContentTable::open(QDir(dir.path()), product, DbfTable::Access::Shared).value());
        mixtures = std::move(MixtureTable::open(QDir(dir.path()), product, DbfTable::Access::Shared).value());
        const auto at = [](const char* sc, const char* figure) {
            SolidContentRow row;
            row.mode = 1;
            row.sc = fig(sc);
            // Set in both fields so the same rows serve either product: the list shows the OH
            // value for a resin and the NCO % for a curing agent.
            row.ohvalue = row.nco = fig(figure);
            return row;
        };
        // Names and solid contents are saved out of order on purpose of the list: its sorted order
        // then cannot come from the file.
        singles->replace("resin b", {at("80", "44.5")});
        singles->replace("Resin A", {at("50", "60"), at("100", "120")});
        singles->replace("Big Resin", {at("60", "0")});
        // One component with just a description is enough, because the picker shows a mixture's
        // name and its total and none of its components.
        ComponentRow component;
        component.desc = QStringLiteral("component");
        const auto totals = [](const char* figure) {
            SavedMixtureTotals t;
            t.ohvalue = t.nco = fig(figure);
            return t;
        };
        mixtures->replace("mix b", {component}, totals("1234.5"));
        mixtures->replace("Mix A", {component}, totals("77.25"));
        // replace takes the totals along with the components, so a mixture without a totals row
        // has to be written as a raw record.
        auto raw = DbfTable::open(mixtures->path(), DbfTable::Access::Shared);
        DbfRecordBuilder orphan = raw.value()->newRecord();
        orphan.setText("SAVENAME", QStringLiteral("Orphan"));
        orphan.setText("DESC", QStringLiteral("component"));
        // The predicate is false for every record, so nothing is flagged and the orphan row is
        // only appended.
        raw.value()->update([](const DbfRecord&) -> StoreResult<bool> { return false; }, {orphan.bytes()});
    }

    // Declared before the tables, so it exists when they are opened and is destroyed after they
    // are closed.
    QTemporaryDir dir;
    std::unique_ptr<SolidContentTable> singles;
    std::unique_ptr<MixtureTable> mixtures;
};

// The member order matters: state is built from the prompter and from the directory inside tables,
// so both must come before it.
struct Fixture
{
    explicit Fixture(Product product = Product::Resin) : tables(product) { }

    // The script is queued first because choose does not return until the dialog is done. Each
    // picker script here ends the dialog itself, with Load, Exit or one of their keys. A failed
    // QCOMPARE inside a script leaves only the script, not the test function.
    std::optional<PickedComponent> pick(const std::function<void(QDialog&)>& script)
    {
        prompter.onNextDialog(script);
        return ComponentPicker::choose(state, *tables.singles, *tables.mixtures);
    }

    Tables tables;
    ScriptedPrompter prompter;
    RunState state{prompter, QDir(tables.dir.path())};
};

QLineEdit* searchBox(QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("Text1")); }

// Option1 lists single products and mixtures, Option2 single products only, Option3 mixtures only.
// A real click is used because it also reaches an option that is already chosen, where setChecked
// would do nothing.
void option(QDialog& d, int number)
{
    QTest::mouseClick(d.findChild<QRadioButton*>(QStringLiteral("Option%1").arg(number)), Qt::LeftButton);
}

// Replaces the text by key presses and starts no search. With an empty text it only clears the
// box.
void typeSearch(QDialog& d, const QString& text)
{
    searchBox(d)->clear();
    QTest::keyClicks(searchBox(d), text);
}

void clickSearch(QDialog& d)
{
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
}

// "name sc" of each row, sc as shown ("" for a mixture).
QStringList rows(QDialog& d)
{
    const QStringList names = column(d, 0);
    const QStringList contents = column(d, 1);
    QStringList out;
    // A mixture has no solid content, so its row is the bare name without a trailing blank.
    for (qsizetype i = 0; i < names.size(); ++i)
        out << (contents[i].isEmpty() ? names[i] : names[i] + ' ' + contents[i]);
    return out;
}

// Only queues the reply, so it must be called before the click that raises the question, and once
// for each question. The button name is kept as a pointer until then, which suits string literals.
// Command1 is OK and Command2 is Cancel.
void answer(ScriptedPrompter& prompter, const char* button)
{
    prompter.onNextDialog([button](QDialog& d) {
        QCOMPARE(d.objectName(), "messagebox_2line_ok");
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("L1"))->text(), "Is it okay to delete this data?");
        QCOMPARE(d.windowTitle(), "Note");
        QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    });
}

// The full list for either product. "Orphan" is missing as it has no totals row, and capitals sort
// before small letters, which puts "Resin A" before "resin b".
const QStringList everything
    = {"Big Resin 60.00%", "Resin A 100.00%", "Resin A 50.00%", "resin b 80.00%", "Mix A", "mix b"};

} // namespace

// There is no shared setup: each test function builds its own Fixture with its own directory, so a
// deletion in one cannot reach another.
class TestComponentPicker : public QObject
{
    Q_OBJECT
private slots:
    void opensOnEverything_data();
    void opensOnEverything();
    void searchText_data();
    void searchText();
    void choicesRunTheSearch();
    void matchCaseCleared_data();
    void matchCaseCleared();
    void deleteOneSolidContent();
    void loadHandsBackTheEntry();
    void unreadableTableIsTold();
    void chineseCaptions();
};

void TestComponentPicker::opensOnEverything_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("figureHeader");
    // The product decides the dialog's object name and the header of the third column; the rows
    // are the same for both.
    QTest::newRow("f1 over t01 and t03") << int(Product::Resin) << "f1"
                                         << "OH Value (mg/g)";
    QTest::newRow("f2 over t02 and t04") << int(Product::CuringAgent) << "f2"
                                         << "NCO %";
}

void TestComponentPicker::opensOnEverything()
{
    QFETCH(int, product);
    QFETCH(QString, name);
    QFETCH(QString, figureHeader);
    // The braces around the cast make this an object; with parentheses it could be read as a
    // function declaration.
    Fixture f{Product(product)};
    const auto picked = f.pick([&](QDialog& d) {
        QCOMPARE(d.objectName(), name);
        QCOMPARE(d.windowTitle(), "Product management");
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
        QCOMPARE(searchBox(d)->maxLength(), 30);
        // Single products first, by name and then solid content highest first; a mixture
        // only with its totals row; no Delete on a mixture's row.
        QCOMPARE(rows(d), everything);
        // Each entry's OH value (f2: NCO %) beside it: a solid content's, a mixture's total.
        QCOMPARE(list(d)->model()->headerData(2, Qt::Horizontal).toString(), figureHeader);
        // In the order of the rows above. Figures show four decimals and a comma for thousands,
        // and a zero is shown as 0.0000, not left blank.
        QCOMPARE(column(d, 2), (QStringList{"0.0000", "120.0000", "60.0000", "44.5000", "77.2500", "1,234.5000"}));
        QCOMPARE(column(d, 3), (QStringList{"Delete", "Delete", "Delete", "Delete", "", ""}));
        QCOMPARE(column(d, 4), QStringList(6, "Load"));
        QCOMPARE(d.findChild<QCheckBox*>(QStringLiteral("matchCase"))->text(), "Match case");
        QVERIFY(d.findChild<QCheckBox*>(QStringLiteral("matchCase"))->isChecked());
        QCOMPARE(list(d)->currentRow(), 0);
        // The Delete and Load buttons are no child widgets of the list, which is why the tests
        // click them by row through clickButton.
        QVERIFY(list(d)->findChildren<QPushButton*>().isEmpty());
        // An empty Delete cell does nothing; Escape does not close the picker.
        clickButton(d, Button::Delete, 4);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        QCOMPARE(rows(d).size(), 6);
        clickExit(d);
    });
    // Leaving by Exit gives an empty optional although the first row was current all the time.
    QCOMPARE(picked, std::nullopt);
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestComponentPicker::searchText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("in the middle of a name")
        << "esin" << QStringList{"Big Resin 60.00%", "Resin A 100.00%", "Resin A 50.00%", "resin b 80.00%"};
    // Upper and lower case count from the start, as the box for it is ticked when the dialog
    // opens.
    QTest::newRow("capital R only") << "Resin" << QStringList{"Big Resin 60.00%", "Resin A 100.00%", "Resin A 50.00%"};
    QTest::newRow("small r only") << "resin" << QStringList{"resin b 80.00%"};
    QTest::newRow("blanks around removed") << "  A  " << QStringList{"Resin A 100.00%", "Resin A 50.00%", "Mix A"};
    // "Mix A" is not listed: it holds "x A", not "n A". Blanks are removed only at the ends of the
    // text.
    QTest::newRow("blank inside kept") << "n A" << QStringList{"Resin A 100.00%", "Resin A 50.00%"};
    QTest::newRow("mixtures") << "ix" << QStringList{"Mix A", "mix b"};
    QTest::newRow("mixture without totals") << "Orphan" << QStringList{};
    QTest::newRow("nothing matches") << "xyz" << QStringList{};
    // Once the blanks are removed the text is empty, and an empty text matches every entry.
    QTest::newRow("only blanks") << "   " << everything;
}

void TestComponentPicker::searchText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    Fixture f;
    f.pick([&](QDialog& d) {
        typeSearch(d, typed);
        QCOMPARE(rows(d), everything); // typing alone does not search
        clickSearch(d);
        QCOMPARE(rows(d), listed);
        // The first row becomes current after each search, or none when nothing matches.
        QCOMPARE(list(d)->currentRow(), listed.isEmpty() ? -1 : 0);
        // Enter in the search box searches as well.
        typeSearch(d, QString());
        QTest::keyClick(searchBox(d), Qt::Key_Return);
        // The full list is back, so the search by Ctrl+F below has something to narrow.
        QCOMPARE(rows(d), everything);
        QVERIFY(d.isVisible());
        // So do Search's keys, from the list too; Exit's keys leave.
        QCOMPARE(buttonKeyFaults(d), QStringList());
        typeSearch(d, typed);
        // With the focus in the list, the keys are shown to work from outside the search box as
        // well.
        list(d)->setFocus();
        pressKeys(d, QKeySequence(QStringLiteral("Ctrl+F")));
        QCOMPARE(rows(d), listed);
        pressKeys(d, QKeySequence(QStringLiteral("Ctrl+Q")));
        // Ctrl+Q has closed the dialog, so this script needs no clickExit.
        QVERIFY(!d.isVisible());
    });
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestComponentPicker::choicesRunTheSearch()
{
    Fixture f;
    f.pick([&](QDialog& d) {
        // The text in the box counts, though Search was not pressed.
        typeSearch(d, "A");
        option(d, 2);
        // "Big Resin" is a single product too, but has no capital A.
        QCOMPARE(rows(d), (QStringList{"Resin A 100.00%", "Resin A 50.00%"}));
        option(d, 3);
        QCOMPARE(rows(d), QStringList{"Mix A"});
        typeSearch(d, "b");
        option(d, 3); // the option already chosen searches again
        QCOMPARE(rows(d), QStringList{"mix b"});
        option(d, 1);
        // "Big Resin" stays out because its only b is a capital.
        QCOMPARE(rows(d), (QStringList{"resin b 80.00%", "mix b"}));
        typeSearch(d, "");
        // An arrow key moves the choice to the next option without a mouse click, and the search
        // has to follow that as well.
        QTest::keyClick(d.findChild<QRadioButton*>(QStringLiteral("Option1")), Qt::Key_Right);
        QVERIFY(d.findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
        // The first four entries are the single products.
        QCOMPARE(rows(d), everything.mid(0, 4));
        clickExit(d);
    });
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestComponentPicker::matchCaseCleared_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("small r finds capitals")
        << "resin" << QStringList{"Big Resin 60.00%", "Resin A 100.00%", "Resin A 50.00%", "resin b 80.00%"};
    QTest::newRow("capitals find small letters") << "MIX B" << QStringList{"mix b"};
    // Entries 1 and 2 of the full list are the two rows of "Resin A". Neither "Big Resin" nor
    // "resin b" has an a in either case.
    QTest::newRow("blanks around still removed") << "  a " << everything.mid(1, 2) + QStringList{"Mix A"};
    QTest::newRow("nothing matches") << "xyz" << QStringList{};
}

void TestComponentPicker::matchCaseCleared()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, listed);
    Fixture f;
    f.pick([&](QDialog& d) {
        auto* matchCase = d.findChild<QCheckBox*>(QStringLiteral("matchCase"));
        typeSearch(d, typed);
        clickSearch(d);
        // Kept to compare with at the end: for "resin" this is just "resin b 80.00%", while the
        // search without case finds four rows.
        const QStringList caseKept = rows(d);
        // A click on the box searches again with the text in the search box.
        QTest::mouseClick(matchCase, Qt::LeftButton, {}, QPoint(8, matchCase->height() / 2));
        QVERIFY(!matchCase->isChecked());
        QCOMPARE(rows(d), listed);
        QCOMPARE(list(d)->currentRow(), listed.isEmpty() ? -1 : 0);
        option(d, 3); // the options keep to it
        // Each mixture name contains "ix" and no single product's does, so the filter leaves the
        // mixtures of the expected list. For "  a " that is "Mix A" alone.
        QCOMPARE(rows(d), listed.filter(QStringLiteral("ix")));
        // Back to both kinds first, since caseKept was taken with Option1 chosen.
        option(d, 1);
        // The click goes near the left edge, onto the box itself. The default is the middle of the
        // widget, which can lie beyond the text, where a check box does not react.
        QTest::mouseClick(matchCase, Qt::LeftButton, {}, QPoint(8, matchCase->height() / 2));
        QCOMPARE(rows(d), caseKept);
        clickExit(d);
    });
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestComponentPicker::deleteOneSolidContent()
{
    Fixture f;
    f.pick([&](QDialog& d) {
        answer(f.prompter, "Command2"); // Cancel
        // Row 2 is "Resin A 50.00%". After Cancel the list must be unchanged, so the same row can
        // be used again for OK.
        clickButton(d, Button::Delete, 2);
        QCOMPARE(rows(d), everything);
        answer(f.prompter, "Command1"); // OK
        clickButton(d, Button::Delete, 2);
        QCOMPARE(rows(d), (QStringList{"Big Resin 60.00%", "Resin A 100.00%", "resin b 80.00%", "Mix A", "mix b"}));
        // The current row stays at the place of the deleted one, which now holds "resin b".
        QCOMPARE(list(d)->currentRow(), 2);
        clickExit(d);
    });
    QVERIFY(f.prompter.unexpected().isEmpty());
    // Read from the table itself, so the row is gone from the file's data and not just from the
    // dialog's list. The other solid content of the name must still be there.
    QCOMPARE(f.tables.singles->rowAt("Resin A", fig("50")).value(), std::nullopt);
    QVERIFY(f.tables.singles->rowAt("Resin A", fig("100")).value());
    // The last solid content of a name takes the name with it.
    f.pick([&](QDialog& d) {
        answer(f.prompter, "Command1");
        // Row 0 is "Big Resin 60.00%", the only solid content of that name.
        clickButton(d, Button::Delete, 0);
        QCOMPARE(rows(d).first(), "Resin A 100.00%");
        clickExit(d);
    });
    QCOMPARE(f.tables.singles->names().value(), (QStringList{"Resin A", "resin b"}));
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestComponentPicker::loadHandsBackTheEntry()
{
    Fixture f;
    // Load closes the dialog by itself, so these scripts need no exit. A single product comes back
    // with its solid content, a mixture with an empty Figure.
    QCOMPARE(f.pick([](QDialog& d) { clickButton(d, Button::Load, 2); }),
             (PickedComponent{"Resin A", fig("50"), Single}));
    QCOMPARE(f.pick([](QDialog& d) { clickButton(d, Button::Load, 5); }),
             (PickedComponent{"mix b", Figure(), Mixture}));
    // Enter in the list loads the current row.
    QCOMPARE(f.pick([](QDialog& d) {
        clickCell(d, 3);
        // Key_Enter is the key on the number pad; the next case uses Key_Return, the main one, so
        // both are covered.
        QTest::keyClick(list(d), Qt::Key_Enter);
    }),
             (PickedComponent{"resin b", fig("80"), Single}));
    QCOMPARE(f.pick([](QDialog& d) {
        clickCell(d, 4);
        QTest::keyClick(list(d), Qt::Key_Return);
    }),
             (PickedComponent{"Mix A", Figure(), Mixture}));
    // Exit hands back nothing, whatever was current.
    QCOMPARE(f.pick([](QDialog& d) {
        clickCell(d, 1);
        clickExit(d);
    }),
             std::nullopt);
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestComponentPicker::unreadableTableIsTold()
{
    Fixture f;
    // An SC that is no number: the single products cannot be listed; the mixtures can.
    auto raw = DbfTable::open(f.tables.singles->path(), DbfTable::Access::Shared);
    DbfRecordBuilder record = raw.value()->newRecord();
    record.setText("SAVENAME", QStringLiteral("Broken"));
    QByteArray bytes = record.bytes();
    const DbfField& sc = *raw.value()->layout().find("SC");
    // The text is exactly the six characters of the SC field, so the record keeps its length and
    // the fields after it stay in place.
    bytes.replace(sc.offset, sc.width, "  5x.0");
    QVERIFY(!raw.value()->update([](const DbfRecord&) -> StoreResult<bool> { return false; }, {bytes}));
    // Queued before the picker opens, because it searches on opening and the message comes up at
    // once.
    f.prompter.answerNext(Prompter::Answer::Ok);
    f.pick([&](QDialog& d) {
        // Option1 needs both tables, so an error in one leaves the list empty and does not show
        // the mixtures alone.
        QVERIFY(rows(d).isEmpty());
        option(d, 3);
        QCOMPARE(rows(d), (QStringList{"Mix A", "mix b"}));
        clickExit(d);
    });
    QCOMPARE(f.prompter.shown().front().kind, "message");
    // The message quotes the offending text, so the user can find the record.
    QVERIFY(f.prompter.shown().front().text.contains("5x.0"));
    QVERIFY(f.prompter.unexpected().isEmpty());
}

void TestComponentPicker::chineseCaptions()
{
    Fixture f;
    // The language must be set before the dialog is built; 1 gives the Chinese captions.
    f.state.setLanguage(1);
    f.pick([&](QDialog& d) {
        QCOMPARE(d.windowTitle(), "产品管理");
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Label1"))->text(), "品名");
        QCOMPARE(d.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), "查询");
        QCOMPARE(d.findChild<QRadioButton*>(QStringLiteral("Option1"))->text(), "原料/产品");
        QCOMPARE(d.findChild<QRadioButton*>(QStringLiteral("Option2"))->text(), "原料");
        QCOMPARE(d.findChild<QRadioButton*>(QStringLiteral("Option3"))->text(), "产品");
        QCOMPARE(d.findChild<QPushButton*>(QStringLiteral("exit"))->text(), "离开");
        const QAbstractItemModel* model = list(d)->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), "品名");
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), "固成份(RESC%)");
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), "OH值(mg/g)");
        QCOMPARE(d.findChild<QCheckBox*>(QStringLiteral("matchCase"))->text(), "区分大小写");
        QCOMPARE(column(d, 3).first(), "删除");
        QCOMPARE(column(d, 4).first(), "汇入");
        f.prompter.onNextDialog([](QDialog& question) {
            QCOMPARE(question.findChild<QLabel*>(QStringLiteral("L1"))->text(), "确定要删除此笔数据?");
            // The title of the question stays "Note" in Chinese too.
            QCOMPARE(question.windowTitle(), "Note");
        });
        clickButton(d, Button::Delete, 0);
        // The script pressed neither button of the question, and without an OK nothing may be
        // deleted.
        QCOMPARE(rows(d), everything);
        clickExit(d);
    });
    QVERIFY(f.prompter.unexpected().isEmpty());
}

// The moc output is included below because the Q_OBJECT class is defined in this .cpp.
PU_TEST_GUI_MAIN(TestComponentPicker)
#include "tst_componentpicker.moc"
