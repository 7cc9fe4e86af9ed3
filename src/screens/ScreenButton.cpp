/*
 * Ties a push button to a key sequence by means of a QShortcut. A role is looked up in keysOf()
 * and its keys go to setKeys(), which replaces the shortcut and then refreshes the tool tip. The
 * keys end in click(), so slots connected to clicked serve mouse and keyboard alike.
 */
#include "ScreenButton.h"

#include <QEvent>

namespace pu::screens {

ScreenButton::ScreenButton(const char* objectName, QWidget* parent, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(QLatin1String(objectName));
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    setAutoDefault(false);
}

ScreenButton::ScreenButton(const char* objectName, QWidget* parent, Role role, const QString& caption)
    : ScreenButton(objectName, parent, caption)
{
    setRole(role);
}

QKeySequence ScreenButton::keysOf(Role role)
{
    switch (role) {
    case Role::Confirm: return QKeySequence(Qt::CTRL | Qt::Key_Return);
    case Role::Add: return QKeySequence(Qt::CTRL | Qt::Key_N);
    case Role::Search: return QKeySequence(Qt::CTRL | Qt::Key_F);
    case Role::Load: return QKeySequence(Qt::CTRL | Qt::Key_L);
    case Role::Clear: return QKeySequence(Qt::CTRL | Qt::Key_R);
    case Role::Save: return QKeySequence(Qt::CTRL | Qt::Key_S);
    case Role::Report: return QKeySequence(Qt::CTRL | Qt::Key_P);
    case Role::Calculate: return QKeySequence(Qt::Key_F9);
    case Role::LoadWhole: return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L);
    case Role::SaveWhole: return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    case Role::SecondReport: return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    case Role::Adjust: return QKeySequence(Qt::CTRL | Qt::Key_G);
    case Role::Scale: return QKeySequence(Qt::CTRL | Qt::Key_T);
    case Role::Publish: return QKeySequence(Qt::CTRL | Qt::Key_U);
    case Role::Library: return QKeySequence(Qt::CTRL | Qt::Key_B);
    // Exit leaves the switch for the return below, as would a role without a case: both get
    // Ctrl+Q.
    case Role::Exit: break;
    }
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}

void ScreenButton::setKeys(const QKeySequence& keys, QWidget* scope)
{
    // The old shortcut goes first, or the former keys would still press the button. Empty keys
    // leave it with none; deleting null does nothing.
    delete m_shortcut.data();
    m_keys = keys;
    if (!keys.isEmpty()) {
        m_shortcut = new QShortcut(keys, scope ? scope : this);
        m_shortcut->setContext(scope ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut);
        // A button hidden or disabled is not pressed by its keys either (a scope's shortcut
        // does not look at the button).
        connect(m_shortcut, &QShortcut::activated, this, [this] {
            if (isVisible() && isEnabled())
                click();
        });
        // A shortcut owned by the scope would outlive the button and keep its keys taken, so it is
        // deleted along with the button.
        connect(this, &QObject::destroyed, m_shortcut, &QObject::deleteLater);
    }
    showKeys();
}

void ScreenButton::showKeys()
{
    setToolTip(m_keys.isEmpty() ? QString() : tr("Shortcut: %1").arg(m_keys.toString(QKeySequence::NativeText)));
}

void ScreenButton::changeEvent(QEvent* event)
{
    // The tool tip holds text already translated, so it must be built again in the new language.
    if (event->type() == QEvent::LanguageChange)
        showKeys();
    QPushButton::changeEvent(event);
}

} // namespace pu::screens
