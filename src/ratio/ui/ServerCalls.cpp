/*
 * Wraps two converter calls as plain functions, so that the ratio calculation needs to know
 * neither the converter nor the screen. Both functions sort the answer the same way: no answer
 * ends quietly, an answer that is not ok shows a message first, and a good one is passed on.
 */
#include "ServerCalls.h"

#include "screens/MessageDialog.h"
#include "screens/RunState.h"
#include "server/Converter.h"

#include <QCoreApplication>

namespace pu::ratio::ui {

using core::Figure;
using screens::MessageDialog;
using screens::RunState;
using server::Converter;

ServerCalls::ServerCalls(RunState& state, Converter& converter, QWidget* screen)
    : m_state(state), m_converter(converter), m_screen(screen)
{ }

PperCall ServerCalls::pper() const
{
    // The function captures this object, which must therefore outlive every copy of it.
    return [this](const Figure& quantity, const Figure& paintGravity, const Figure& ratio,
                  const Figure& curingGravity) -> std::optional<Volumes> {
        const auto answer = m_converter.pper(quantity, paintGravity, ratio, curingGravity);
        // No answer at all gets no message here; the caller can ask lost() for the reason.
        if (!answer)
            return std::nullopt;
        if (!answer->ok()) {
            tooWide();
            return std::nullopt;
        }
        return Volumes{answer->row.aa, answer->row.bb, answer->row.cc};
    };
}

MixccCall ServerCalls::mixcc() const
{
    return [this](const Figure& newRatio, const Figure& originalRatio) {
        const auto answer = m_converter.mixcc(newRatio, originalRatio);
        if (!answer)
            return false;
        if (!answer->ok()) {
            tooWide();
            return false;
        }
        // Only success is reported; no figures are passed back.
        return true;
    };
}

bool ServerCalls::lost() const { return m_converter.lost(); }

void ServerCalls::tooWide() const
{
    MessageDialog::showExit(m_state,
                            QCoreApplication::translate("pu::ratio::ui::ServerCalls",
                                                        "Input mistake ! The figures are too large to calculate."),
                            QStringLiteral("Note"), m_screen);
}

} // namespace pu::ratio::ui
