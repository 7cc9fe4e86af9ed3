#pragma once

#include <QChar>
#include <QSettings>
#include <QString>

#include <memory>

// The account a PostgreSQL benchmark runs as: a new one, of a name no run used before (a
// prefix and nine random characters), on the server of the server.ini that the benchmark is
// given as its one argument (the file scripts/pg-test-server.sh writes).
struct BenchAccount
{
    std::unique_ptr<QSettings> ini; // null when there is no account
    QString name;
    QString password;

    // With the reason on stderr, no account when no server.ini is given or the server refuses it.
    static BenchAccount make(int argc, char* argv[], QChar prefix);
};
