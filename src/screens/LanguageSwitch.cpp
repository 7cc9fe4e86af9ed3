#include "LanguageSwitch.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLibraryInfo>

namespace pu::screens {

LanguageSwitch::~LanguageSwitch() { set(0); }

void LanguageSwitch::set(int language)
{
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
    if (language != 1)
        return;
    const auto install = [this](const QString& file, const QString& folder = {}) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get()))
            m_installed.push_back(std::move(translator));
    };
    // Qt's own texts first (standard buttons, file and print dialogs), so that the program's,
    // installed after them, are looked up before them.
    install(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QDirIterator files(QStringLiteral(":/i18n"), {QStringLiteral("*_zh_CN.qm")}, QDir::Files);
    while (files.hasNext())
        install(files.next());
}

} // namespace pu::screens
