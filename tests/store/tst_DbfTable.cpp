#include "store/DbfTable.h"
QTEST_GUILESS_MAIN(QObject)
