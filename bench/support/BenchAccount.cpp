/*
 * Gives a benchmark run an account of its own: it makes up a name, has LibpqConnection create it,
 * and hands over the settings only on success, so callers test `ini` before they connect.
 */
#include "BenchAccount.h"

#include "LibpqConnection.h"

#include <QUuid>

#include <cstdio>

BenchAccount BenchAccount::make(int argc, char* argv[], QChar prefix)
{
    BenchAccount account;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SERVER_INI\n", argv[0]);
        return account;
    }
    auto ini = std::make_unique<QSettings>(QString::fromLocal8Bit(argv[1]), QSettings::IniFormat);
    // Nine hexadecimal digits after the prefix, in capitals: P3FA85F645, for example.
    account.name = (prefix + QUuid::createUuid().toString(QUuid::Id128).left(9)).toUpper();
    account.password = QStringLiteral("bench");
    if (!LibpqConnection::createAccount(*ini, account.name, account.password)) {
        std::fprintf(stderr, "account not created\n");
        return account;
    }
    account.ini = std::move(ini);
    return account;
}
