/*
 * Lends one file to the base in both roles; *file is read before the move because bases are
 * initialised first.
 */
#include "SolidContentFileScreen.h"

namespace pu::calc::ui {

using screens::RunState;

SolidContentFileScreen::SolidContentFileScreen(RunState& state, ProductKind kind,
                                               std::unique_ptr<SolidContentFile> file, QWidget* parent)
    : SolidContentScreen(state, kind, *file, *file, parent), m_file(std::move(file))
{ }

} // namespace pu::calc::ui
