#pragma once

#include "LanguageSwitch.h"
#include "Prompter.h"

#include "core/Figure.h"
#include "server/CalcServer.h"
#include "server/Converter.h"

#include <QDir>
#include <QString>

#include <array>
#include <memory>

class QWidget;

namespace pu::screens {

// The state of one run of the program: what lives for the whole run and every screen shares
// (language, the server connection, the quit flag). One object, made at start-up and passed
// to the screens; values that one screen hands to the next are return values, not kept here.
class RunState
{
public:
    RunState(Prompter& prompter, QDir workFolder);
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    Prompter& prompter() const { return m_prompter; }
    // The working folder: the local tables and the embedded server live here.
    const QDir& workFolder() const { return m_workFolder; }

    // 0 English, 1 Chinese. English until the account row sets it at login.
    int language() const { return m_language; }
    bool chinese() const { return m_language == 1; }
    void setLanguage(int language);

    // The calculation server's conversions for `screen`, under the connection-lost rule:
    // the first failed call tells the user once, sets quitsw and closes the screen; nothing
    // is sent after it.
    server::Converter converterFor(QWidget& screen);
    // The connection-lost rule itself, for a failure found outside a conversion.
    void connectionLost(QWidget* screen);

    // The one connection of the run (xConn); null before login.
    std::unique_ptr<server::CalcServer> connection;
    // The application must end (a calculator has lost the server).
    bool quitsw = false;
    // The folder the last report PDF of the run was saved in; empty until one is.
    QString pdfFolder;

private:
    Prompter& m_prompter;
    QDir m_workFolder;
    int m_language = 0;
    LanguageSwitch m_languageSwitch;
};

} // namespace pu::screens
