#include "SavedKindsContract.h"
#include "TestBackends.h"

#include "server/TeamLibrary.h"
#include "store/LibraryMixtures.h"
#include "store/LibrarySingleProducts.h"
#include "store/LibraryWorkspaces.h"
#include "store/PublishedCalculation.h"

#include <QTest>

using namespace pu::core;
using namespace pu::store;

// The saved kinds' contract over the team library of a fresh embedded server, as a second
// keeper of the same interfaces; and what keeping them there adds: every change is a new
// version, and a removal retracts, so the server still holds every version.
class TestLibraryKinds : public QObject
{
    Q_OBJECT

private slots:
    void contractOverTheLibrary()
    {
        QString error;
        auto backend = TestBackend::embedded();
        const QString account = TestBackend::freshAccount();
        QVERIFY(backend->createAccount(account, QStringLiteral("secret"), 0, &error));
        auto session = backend->connect(account, QStringLiteral("secret"), &error);
        QVERIFY2(session && session->library(), qPrintable(error));
        pu::server::TeamLibrary& library = *session->library();
        for (const Product product : {Product::Resin, Product::CuringAgent}) {
            LibrarySingleProducts singles(library, product);
            SavedKindsContract::singleProducts(singles);
            LibraryMixtures mixtures(library, product);
            SavedKindsContract::mixtures(mixtures);
        }
        LibraryWorkspaces workspaces(library);
        SavedKindsContract::workspaces(workspaces);

        // Nothing was deleted: every version of "Resin A" is still on the server, retracted.
        const auto first = library.publish(pu::server::LibraryKind::Resin, QStringLiteral("Resin A"), {},
                                           PublishedCalculation::of(std::vector<SolidContentRow>{
                                               SavedKindsContract::solidContent(Product::Resin, "10", "1")}));
        QVERIFY(first.ok());
        QVERIFY(first.value.version > 2);
    }
};

QTEST_GUILESS_MAIN(TestLibraryKinds)
#include "tst_LibraryKinds.moc"
