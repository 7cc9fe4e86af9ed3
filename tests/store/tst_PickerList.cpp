// The picker's list held as name bytes and solid content indexes: what it hands back is what
// was put in, across appending, deleting and many solid contents.
#include "store/PickerList.h"

#include <QStringEncoder>
#include <QTest>

using namespace pu::core;
using namespace pu::store;

Q_DECLARE_METATYPE(std::vector<PickedComponent>)

namespace {

// 5050 becomes 50.50.
Figure fig(int hundredths) { return Figure::fromRatio(hundredths, 100); }

// The list takes names as GBK bytes and gives them back as decoded text, so non-ASCII names must
// pass through here before addName.
std::string gbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    return bytes.toStdString();
}

// Single products first (each name at the solid contents given, in hundredths, its figure
// twice the solid content), then mixtures (their figures 1, 2 ... and none for the last).
PickerList listOf(const std::vector<std::pair<QString, std::vector<int>>>& singles, const QStringList& mixtures)
{
    PickerList list;
    for (const auto& [name, scs] : singles) {
        // Entries belong to the name added last, so the name goes in before them and is added once
        // for all its solid contents.
        list.addName(gbk(name));
        // Figures are held in ten-thousandths: for sc 5050 the solid content is 50.50 and the
        // figure 5050 * 200 = 1010000, which reads back as 101.0000.
        for (const int sc : scs)
            list.addSingleProduct(list.addSolidContent(fig(sc)), sc * 200);
    }
    for (qsizetype i = 0; i < mixtures.size(); ++i) {
        list.addName(gbk(mixtures[i]));
        // The last mixture gets kNoFigure, so a list with a single mixture has no figure at all.
        list.addMixture(i + 1 < mixtures.size() ? std::int32_t(i + 1) * 10000 : PickerList::kNoFigure);
    }
    return list;
}

QStringList figures(const PickerList& list)
{
    QStringList out;
    // An entry added with kNoFigure gives an empty figure, which must be tested before it is used.
    for (qsizetype row = 0; row < list.size(); ++row)
        out << (list.figure(row) ? list.figure(row)->toText(4) : QStringLiteral("none"));
    return out;
}

std::vector<PickedComponent> entries(const PickerList& list)
{
    std::vector<PickedComponent> out;
    for (qsizetype row = 0; row < list.size(); ++row) {
        out.push_back(list.at(row));
        // cc must be 1 for a mixture and 0 for a single product. A mismatch is written into the
        // name, so that the comparison with the expected entries fails at that row.
        if (list.cc(row) != (out.back().isMixture() ? 1 : 0))
            out.back().savename += QStringLiteral(" (cc differs)");
    }
    return out;
}

const PickedComponent::From kMixture = PickedComponent::From::Mixture;

} // namespace

class TestPickerList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesAsAdded_data();
    void entriesAsAdded();
    void manySolidContents();
};

void TestPickerList::entriesAsAdded_data()
{
    QTest::addColumn<int>("removeRow"); // -1: none
    QTest::addColumn<std::vector<PickedComponent>>("expected");
    QTest::addColumn<QStringList>("expectedFigures");
    const std::vector<PickedComponent> all{{QStringLiteral("Alkyd"), fig(10000)},
                                           {QStringLiteral("Alkyd"), fig(5050)},
                                           {QStringLiteral("树脂 A"), fig(7000)},
                                           {QStringLiteral("Blend 1"), Figure(), kMixture},
                                           {QStringLiteral("混合 2"), Figure(), kMixture}};
    const QStringList allFigures{"200.0000", "101.0000", "140.0000", "1.0000", "none"};
    QTest::newRow("appended, names decoded") << -1 << all << allFigures;
    // Each row is deleted in turn: 0 and 1 share a name that the other still needs, 2 is the only
    // entry of its name, and 3 and 4 come from the appended list.
    for (const int row : {0, 1, 2, 3, 4}) {
        std::vector<PickedComponent> left = all;
        left.erase(left.begin() + row);
        QStringList leftFigures = allFigures;
        leftFigures.removeAt(row);
        QTest::newRow(qPrintable(QStringLiteral("row %1 deleted").arg(row))) << row << left << leftFigures;
    }
}

void TestPickerList::entriesAsAdded()
{
    QFETCH(int, removeRow);
    QFETCH(std::vector<PickedComponent>, expected);
    QFETCH(QStringList, expectedFigures);
    PickerList list = listOf({{QStringLiteral("Alkyd"), {10000, 5050}}, {QStringLiteral("树脂 A"), {7000}}}, {});
    list.append(listOf({}, {QStringLiteral("Blend 1"), QStringLiteral("混合 2")}));
    if (removeRow >= 0)
        list.removeAt(removeRow);
    QCOMPARE(list.size(), qsizetype(expected.size()));
    QCOMPARE(entries(list), expected);
    QCOMPARE(figures(list), expectedFigures);
}

void TestPickerList::manySolidContents()
{
    // More solid contents than two bytes can index, the last ones added after the first
    // entries: every entry keeps its own.
    PickerList list;
    // Plain ASCII has the same bytes in GBK, so no encoding is needed.
    list.addName("Wide");
    // The same i serves as hundredths and as ten-thousandths: entry 65536 has solid content 655.36
    // and figure 6.5536.
    for (int i = 0; i < 70000; ++i)
        list.addSingleProduct(list.addSolidContent(fig(i)), i);
    PickerList both = listOf({{QStringLiteral("Narrow"), {1234}}}, {});
    // The target already holds a solid content, so the appended entries must not keep pointing at
    // the positions they had in their own list.
    both.append(list);
    QCOMPARE(both.size(), qsizetype(70001));
    QCOMPARE(both.at(0), (PickedComponent{QStringLiteral("Narrow"), fig(1234)}));
    // Narrow takes row 0, which puts entry i at row i + 1. The values around 65535 are where a
    // two-byte index would wrap.
    for (const int i : {0, 1, 65534, 65535, 65536, 69999}) {
        QCOMPARE(both.at(i + 1), (PickedComponent{QStringLiteral("Wide"), fig(i)}));
        QCOMPARE(both.figure(i + 1), Figure::fromRatio(i, 10000));
    }
    // Removing the first Wide entry must leave the name to the others, and the next one moves up
    // into row 1.
    both.removeAt(1);
    QCOMPARE(both.at(1), (PickedComponent{QStringLiteral("Wide"), fig(1)}));
}

// No application object is created; the list is plain data and needs no event loop.
QTEST_APPLESS_MAIN(TestPickerList)
#include "tst_PickerList.moc"
