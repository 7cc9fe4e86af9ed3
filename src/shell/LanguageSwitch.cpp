/*
 * Swaps the application's translators: each call removes those of the call before, and language 1
 * then installs every matching Chinese catalogue from the resources.
 */
#include "LanguageSwitch.h"

#include <QCoreApplication>
#include <QDirIterator>

namespace pu::shell {

LanguageSwitch::~LanguageSwitch() { set(0); }

void LanguageSwitch::set(int language)
{
    // Qt holds plain pointers to the translators, so they are removed before clear() destroys
    // them.
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
    m_installed.clear();
    if (language != 1)
        return;
    QDirIterator files(QStringLiteral(":/i18n"), {QStringLiteral("*_zh_CN.qm")}, QDir::Files);
    while (files.hasNext()) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that fails to load or install is dropped and the loop goes on.
        if (translator->load(files.next()) && QCoreApplication::installTranslator(translator.get()))
            m_installed.push_back(std::move(translator));
    }
}

} // namespace pu::shell
