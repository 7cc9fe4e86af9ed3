#include "store/DbfTable.h"

#include <QTest>

class TestDbfTable : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TestDbfTable)
#include "tst_DbfTable.moc"
