#pragma once

#include "CountingServer.h"
#include "ScriptedPrompter.h"
#include "TestBackends.h"

#include "screens/RunState.h"

#include <memory>

// A run of the program logged in with a fresh account on a real calculation server: the
// embedded one in its own working folder, or the PostgreSQL server of the test run. Its
// connection counts the conversions sent. `backend` stays null when the server is not there.
struct LoggedInRun
{
    explicit LoggedInRun(TestBackend::Kind kind)
    {
        QString error;
        backend = TestBackend::create(kind, &error);
        if (!backend)
            return;
        account = TestBackend::freshAccount();
        if (!backend->createAccount(account, QStringLiteral("secret"))) {
            backend.reset();
            return;
        }
        state = std::make_unique<pu::screens::RunState>(prompter, backend->workFolder());
        auto server = backend->connect(account, QStringLiteral("secret"), &error);
        if (!server) {
            qWarning("not connected: %s", qPrintable(error));
            backend.reset();
            return;
        }
        auto counting = std::make_unique<CountingServer>(std::move(server));
        counter = counting.get();
        state->xConn = std::move(counting);
    }

    std::unique_ptr<TestBackend> backend;
    QString account;
    ScriptedPrompter prompter;
    std::unique_ptr<pu::screens::RunState> state;
    CountingServer* counter = nullptr;
};
