#pragma once

#include "store/SavedMixtures.h"
#include "store/SavedSingleProducts.h"
#include "store/SavedWorkspaces.h"

#include <QTest>

// What every keeper of saved calculations does through its interface, whether it keeps them in
// local files or on a server: each check starts from an empty keeper of its kind and leaves it
// empty. A name is one whole calculation, compared without its trailing blanks, letter case
// significant, never matching a longer name that begins with it.
namespace SavedKindsContract {

using namespace pu::core;
using namespace pu::store;

inline Figure fig(const char* text) { return *Figure::parse(QString::fromLatin1(text)); }

inline SolidContentRow solidContent(Product product, const char* sc, const char* figure)
{
    SolidContentRow row;
    row.mode = 1;
    row.sc = fig(sc);
    if (product == Product::Resin) {
        row.ohvalue = fig(figure);
        row.oh = fig("1.7");
        row.ohew = fig("1000");
    } else {
        row.nco = fig(figure);
        row.ncoew = fig("420");
    }
    return row;
}

inline ComponentRow component(Product product, const QString& desc, const char* quantity)
{
    ComponentRow row;
    row.desc = desc;
    row.mode = 1;
    row.quantity = fig(quantity);
    if (product == Product::Resin) {
        row.ohvalue = fig("56.1");
        row.oh = fig("1.7");
        row.ohew = fig("1000");
    } else {
        row.nco = fig("10");
        row.ncoew = fig("420");
    }
    return row;
}

inline QStringList namesOf(const SavedNames& saved) { return saved.names().value(); }

// Save, replace, load and remove of single products, and the picker's entries.
inline void singleProducts(SavedSingleProducts& saved)
{
    const Product p = saved.product();
    QCOMPARE(namesOf(saved), QStringList());
    QVERIFY(!saved.replace("Resin A", {solidContent(p, "100", "20"), solidContent(p, "50", "10")}));
    QVERIFY(!saved.replace("Resin A1", {solidContent(p, "80", "16")}));
    QVERIFY(!saved.replace("B", {solidContent(p, "60", "12")}));
    QCOMPARE(namesOf(saved), (QStringList{"B", "Resin A", "Resin A1"}));
    QCOMPARE(saved.exists("Resin A  ").value(), true);
    QCOMPARE(saved.exists("resin a").value(), false);
    QCOMPARE(saved.exists("Resin").value(), false);

    // Replacing a name leaves the names that begin with it.
    QVERIFY(!saved.replace("Resin A ", {solidContent(p, "40", "8")}));
    QCOMPARE(saved.load("Resin A").value(), std::vector<SolidContentRow>{solidContent(p, "40", "8")});
    QCOMPARE(saved.load("Resin A1").value(), std::vector<SolidContentRow>{solidContent(p, "80", "16")});
    QCOMPARE(saved.load("Nothing").value(), std::vector<SolidContentRow>());

    // The picker: names ascending, solid contents highest first, a case-sensitive filter.
    QVERIFY(!saved.replace("B", {solidContent(p, "60", "12"), solidContent(p, "100", "20")}));
    const auto entries = [&](const char* search) {
        QStringList out;
        const PickerList list = saved.pickerList(QString::fromUtf8(search)).value();
        for (qsizetype i = 0; i < list.size(); ++i)
            out << list.savename(i) + '@' + list.sc(i).toText(2) + (list.at(i).isMixture() ? "M" : "");
        return out;
    };
    QCOMPARE(entries(""), (QStringList{"B@100.00", "B@60.00", "Resin A@40.00", "Resin A1@80.00"}));
    QCOMPARE(entries(" Resin "), (QStringList{"Resin A@40.00", "Resin A1@80.00"}));
    QCOMPARE(entries("resin"), QStringList());

    // The picker's Delete takes one solid content; the last takes the name.
    QVERIFY(!saved.removeSolidContent("B", fig("100")));
    QCOMPARE(entries("B"), QStringList{"B@60.00"});
    QVERIFY(!saved.removeSolidContent("Resin A", fig("40")));
    QCOMPARE(namesOf(saved), (QStringList{"B", "Resin A1"}));

    // No rows, or remove: the name is gone, and only that name.
    QVERIFY(!saved.replace("B", {}));
    QCOMPARE(saved.exists("B").value(), false);
    QVERIFY(!saved.remove("Resin A1"));
    QCOMPARE(namesOf(saved), QStringList());
}

// Save, replace, load and remove of mixtures, their totals and the picker's entries.
inline void mixtures(SavedMixtures& saved)
{
    const Product p = saved.product();
    SavedMixtureTotals totals;
    if (p == Product::Resin) {
        totals.ohvalue = fig("56.1");
    } else {
        totals.nco = fig("10");
        totals.ncoew = fig("420");
    }
    const std::vector<ComponentRow> blend{component(p, "Resin 1", "60"), component(p, "树脂 2", "40")};
    QVERIFY(!saved.replace("Mix", blend, totals));
    QVERIFY(!saved.replace("Mix 2", {component(p, "Other", "1")}, SavedMixtureTotals()));
    QCOMPARE(namesOf(saved), (QStringList{"Mix", "Mix 2"}));
    QCOMPARE(saved.exists("Mix ").value(), true);
    QCOMPARE(saved.exists("mix").value(), false);

    // Loading gives the components in order, never the totals; picking gives the totals.
    QCOMPARE(saved.load("Mix").value(), blend);
    QCOMPARE(saved.totals("Mix").value(), std::optional(totals));
    QCOMPARE(saved.totals("Nothing").value(), std::nullopt);
    const PickerList list = saved.pickerList(QString()).value();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0), (PickedComponent{"Mix", Figure(), PickedComponent::From::Mixture}));
    QCOMPARE(saved.pickerList(QStringLiteral(" 2")).value().size(), 1);

    // An empty mixture saved under a name leaves nothing of it, totals included.
    QVERIFY(!saved.replace("Mix", {}, totals));
    QCOMPARE(saved.exists("Mix").value(), false);
    QCOMPARE(saved.totals("Mix").value(), std::nullopt);
    QCOMPARE(saved.load("Mix 2").value().size(), size_t(1));
    QVERIFY(!saved.remove("Mix 2"));
    QCOMPARE(namesOf(saved), QStringList());
}

// Save, replace, load and remove of ratio workspaces.
inline void workspaces(SavedWorkspaces& saved)
{
    SavedWorkspace workspace;
    workspace.resinName = QStringLiteral("白色面漆");
    workspace.resinRows = {component(Product::Resin, "R1", "60"), component(Product::Resin, "R2", "40")};
    workspace.curingAgentName = QStringLiteral("Hardener");
    workspace.curingAgentRows = {component(Product::CuringAgent, "H1", "100")};
    workspace.er = fig("1.05");
    QVERIFY(!saved.replace("Work", workspace));
    QVERIFY(!saved.replace("Work 2", workspace));
    QCOMPARE(saved.load("Work ").value(), workspace);
    QCOMPARE(namesOf(saved), (QStringList{"Work", "Work 2"}));

    SavedWorkspace other = workspace;
    other.resinRows.pop_back();
    other.er = fig("0.9");
    QVERIFY(!saved.replace("Work", other));
    QCOMPARE(saved.load("Work").value(), other);
    QCOMPARE(saved.load("Work 2").value(), workspace);

    // A workspace without rows keeps nothing.
    QVERIFY(!saved.replace("Work", SavedWorkspace{QStringLiteral("name"), {}, QString(), {}, fig("1")}));
    QCOMPARE(saved.exists("Work").value(), false);
    QVERIFY(!saved.remove("Work 2"));
    QCOMPARE(namesOf(saved), QStringList());
}

} // namespace SavedKindsContract
