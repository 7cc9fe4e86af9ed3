#pragma once

#include "CountingServer.h"
#include "ScriptedPrompter.h"
#include "TestBackends.h"

#include "screens/RunState.h"

#include <memory>

// A run of the program logged in with a fresh account on a real calculation server: the
// embedded one in its own working folder, or the PostgreSQL server of the test run. Its
// connection counts the conversions sent. `backend` stays null, with the reason in `error`,
// when the server is not there: a test fails on that (the suite always starts its servers).
// Or a run on a stand-in server in memory, in `folder`.
struct LoggedInRun
{
    LoggedInRun(std::unique_ptr<pu::server::CalcServer> server, const QDir& folder)
    {
        state = std::make_unique<pu::screens::RunState>(prompter, folder);
        connect(std::move(server));
    }
    explicit LoggedInRun(TestBackend::Kind kind)
    {
        backend = TestBackend::create(kind, &error);
        if (!backend)
            return;
        account = TestBackend::freshAccount();
        if (!backend->createAccount(account, QStringLiteral("secret"), 0, &error)) {
            backend.reset();
            return;
        }
        state = std::make_unique<pu::screens::RunState>(prompter, backend->workFolder());
        auto server = backend->connect(account, QStringLiteral("secret"), &error);
        if (!server) {
            error = QStringLiteral("not connected: ") + error;
            backend.reset();
            return;
        }
        connect(std::move(server));
    }

    std::unique_ptr<TestBackend> backend;
    QString account;
    QString error;
    ScriptedPrompter prompter;
    std::unique_ptr<pu::screens::RunState> state;
    CountingServer* counter = nullptr;

private:
    void connect(std::unique_ptr<pu::server::CalcServer> server)
    {
        auto counting = std::make_unique<CountingServer>(std::move(server));
        counter = counting.get();
        state->connection = std::move(counting);
    }
};
