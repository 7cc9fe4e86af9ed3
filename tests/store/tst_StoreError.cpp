#include "store/StoreError.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace pu::store;

// Every error, a file's or a server's, is told in both languages: a kind without its message
// or without its Chinese text would show the user an empty or an English box.
class TestStoreError : public QObject
{
    Q_OBJECT
private slots:
    void everyKindIsToldInBothLanguages();
    void onlyALostConnectionIsLost();
};

namespace {
constexpr int kKinds = int(StoreError::Kind::Refused) + 1;

StoreError errorOf(int kind)
{
    StoreError error;
    error.kind = StoreError::Kind(kind);
    error.file = QStringLiteral("t03");
    error.field = QStringLiteral("SAVENAME");
    error.value = QStringLiteral("v");
    error.savename = QStringLiteral("Blend");
    return error;
}
} // namespace

void TestStoreError::everyKindIsToldInBothLanguages()
{
    QStringList english;
    for (int kind = 0; kind < kKinds; ++kind) {
        english << errorOf(kind).describe();
        QVERIFY2(english.back().contains(QStringLiteral("t03")), qPrintable(QString::number(kind)));
    }
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/i18n/pu_store_zh_CN.qm")));
    QCoreApplication::installTranslator(&chinese);
    for (int kind = 0; kind < kKinds; ++kind) {
        const QString translated = errorOf(kind).describe();
        QVERIFY2(translated != english[kind] && translated.contains(QStringLiteral("t03")), qPrintable(english[kind]));
    }
    QCoreApplication::removeTranslator(&chinese);
}

void TestStoreError::onlyALostConnectionIsLost()
{
    for (int kind = 0; kind < kKinds; ++kind)
        QCOMPARE(errorOf(kind).connectionLost(), StoreError::Kind(kind) == StoreError::Kind::ConnectionLost);
}

QTEST_GUILESS_MAIN(TestStoreError)
#include "tst_StoreError.moc"
