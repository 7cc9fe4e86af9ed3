#pragma once

#include <QTranslator>

#include <memory>
#include <vector>

namespace pu::screens {

// Puts the program's texts into English (0) or Simplified Chinese (1). The Chinese texts are
// the translations compiled into the program under :/i18n, and Qt's own (qtbase_zh_CN from
// Qt's translations folder) for its standard buttons and dialogs; English is the source
// language, so switching back removes them. Widgets hear of it through QEvent::LanguageChange.
class LanguageSwitch
{
public:
    LanguageSwitch() = default;
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    void set(int language);

private:
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};

} // namespace pu::screens
