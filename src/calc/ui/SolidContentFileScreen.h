#pragma once

#include "SolidContentFile.h"
#include "SolidContentScreen.h"

#include <memory>

namespace pu::calc::ui {

// A single-product screen that owns its table file; its manager reads the same file.
class SolidContentFileScreen : public SolidContentScreen
{
    Q_OBJECT

public:
    SolidContentFileScreen(screens::RunState& state, ProductKind kind, std::unique_ptr<SolidContentFile> file,
                           QWidget* parent = nullptr);

private:
    // Destroyed before the base, whose destructor does not touch its storage.
    std::unique_ptr<SolidContentFile> m_file;
};

} // namespace pu::calc::ui
