#pragma once

#include "FakeCalcServer.h"
#include "MixtureDriver.h"
#include "ScriptedPrompter.h"

#include "calc/ui/MixturePanel.h"
#include "calc/ui/MixtureScreen.h"
#include "calc/ui/MixtureScreens.h"
#include "calc/ui/SolidContentScreen.h"
#include "calc/ui/SolidContentScreens.h"
#include "ratio/ui/RatioWorkspace.h"
#include "ratio/ui/RatioWorkspaces.h"
#include "screens/RunState.h"

#include <QTabWidget>
#include <QTemporaryDir>

// One calculator of the menu, shown and active, over a calculation server in memory and its
// tables in a fresh working folder: the single products pu_oh and pu_nco, the mixtures oh and
// nco, and the ratio workspace on its page 1 or 2. `page` is where the calculator's widgets
// are found; what it holds is read from its calculation.
struct CalculatorScreen
{
    enum class Which { PuOh, PuNco, Oh, Nco, Page1, Page2 };

    // In `folder` when given (a fresh one otherwise).
    explicit CalculatorScreen(Which which, const QString& folder = {})
        : which(which), state(prompter, QDir(folder.isEmpty() ? dir.path() : folder))
    {
        auto server = std::make_unique<FakeCalcServer>();
        fake = server.get();
        state.connection = std::move(server);
        using namespace pu::calc::ui;
        switch (which) {
        case Which::PuOh: window = SolidContentScreens::resin(state, nullptr); break;
        case Which::PuNco: window = SolidContentScreens::curingAgent(state, nullptr); break;
        case Which::Oh: window = MixtureScreens::resin(state, nullptr); break;
        case Which::Nco: window = MixtureScreens::curingAgent(state, nullptr); break;
        case Which::Page1:
        case Which::Page2:
            window = pu::ratio::ui::RatioWorkspaces::make(
                state, [](const auto&, auto&, QWidget*) { return pu::ratio::Outcome{}; }, nullptr);
            break;
        }
        if (!window)
            return;
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return;
        QApplication::setActiveWindow(window.get());
        page = window.get();
        if (workspace()) {
            auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("p"));
            tabs->setCurrentIndex(which == Which::Page1 ? 0 : 1);
            page = tabs->currentWidget();
        }
    }

    static QString name(Which which)
    {
        const char* const names[] = {"pu_oh", "pu_nco", "oh", "nco", "page1", "page2"};
        return QString::fromLatin1(names[int(which)]);
    }
    bool ready() const { return page != nullptr; }
    bool mixture() const { return which != Which::PuOh && which != Which::PuNco; }
    bool workspace() const { return which == Which::Page1 || which == Which::Page2; }
    bool resin() const { return which == Which::PuOh || which == Which::Oh || which == Which::Page1; }
    MixtureDriver driver() const { return MixtureDriver(*page, prompter); }

    pu::calc::ui::SolidContentScreen* single() const
    {
        return qobject_cast<pu::calc::ui::SolidContentScreen*>(window.get());
    }
    const pu::calc::ui::MixturePanel* panel() const
    {
        if (auto* screen = qobject_cast<pu::calc::ui::MixtureScreen*>(window.get()))
            return &screen->panel();
        if (auto* w = qobject_cast<pu::ratio::ui::RatioWorkspace*>(window.get()))
            return &w->page(resin() ? pu::core::Product::Resin : pu::core::Product::CuringAgent);
        return nullptr;
    }
    const pu::calc::ProductKind& kind() const
    {
        return mixture() ? panel()->calculation().kind() : single()->calculation().kind();
    }
    // The figure of `mode` in the row the entry boxes edit (0 the quantity).
    pu::core::Figure committed(int mode) const
    {
        if (!mixture())
            return kind().value(single()->calculation().selectedRow(), mode);
        const pu::core::ComponentRow* row = panel()->calculation().currentRow();
        if (!row)
            return {};
        return mode == 0 ? row->quantity : kind().value(*row, mode);
    }
    // The entry boxes' names, the quantity's first.
    QStringList boxes() const
    {
        QStringList out;
        if (mixture())
            out << QStringLiteral("quantity");
        for (int mode = 1; mode <= kind().modeCount(); ++mode)
            out << kind().entry(mode).objectName;
        return out;
    }
    // The mode of an entry box by its name.
    int modeOf(const QString& box) const { return page->findChild<pu::calc::ui::EntryBox*>(box)->mode(); }

    Which which;
    QTemporaryDir dir;
    mutable ScriptedPrompter prompter;
    pu::screens::RunState state;
    FakeCalcServer* fake = nullptr;
    std::unique_ptr<QDialog> window;
    QWidget* page = nullptr;
};
