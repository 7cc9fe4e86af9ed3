#pragma once

#include "ScriptedPrompter.h"

#include "calc/ui/CalculatorGrid.h"
#include "calc/ui/EntryBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

// Drives a calculator screen (or one page of it: `screen` is where its widgets are found) as a user does: clicks, typed
// keys, the add_per dialog.
class ScreenDriver
{
public:
    ScreenDriver(QWidget& screen, ScriptedPrompter& prompter) : m_screen(screen), m_prompter(prompter) { }

    template <class T = QWidget>
    T* find(const char* name) const
    {
        return m_screen.findChild<T*>(QLatin1String(name));
    }
    pu::calc::ui::EntryBox* box(const char* name) const { return find<pu::calc::ui::EntryBox>(name); }

    void click(const char* button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }

    // ALT% with a typed percentage in add_per.
    void add(const QString& percent) const
    {
        m_prompter.onNextDialog([percent](QDialog& d) {
            auto* per = d.findChild<QLineEdit*>(QStringLiteral("per"));
            per->selectAll();
            QTest::keyClicks(per, percent);
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        });
        click("add");
        QApplication::setActiveWindow(m_screen.window()); // as the window system does after a dialog
    }
    void choose(const QString& entry) const
    {
        auto* sc = find<QComboBox>("sc");
        sc->setCurrentIndex(sc->findText(entry));
        emit sc->activated(sc->currentIndex());
    }
    // Clicks a box and types `text` (after clearing what it shows), then leaves the box as
    // a user does most often: by a click elsewhere (on the grid), which commits the value and
    // does nothing more. Enter would hold the next click once.
    void enter(const char* name, const QString& text) const
    {
        type(name, text);
        clickGrid();
    }
    // The same, committed with Enter.
    void enterWithReturn(const char* name, const QString& text) const
    {
        type(name, text);
        QTest::keyClick(box(name), Qt::Key_Return);
    }
    // Clicks a box and types `text` over what it shows.
    void type(const char* name, const QString& text) const
    {
        pu::calc::ui::EntryBox* b = box(name);
        QTest::mouseClick(b, Qt::LeftButton);
        if (!b->hasFocus())
            b->setFocus(Qt::MouseFocusReason);
        b->selectAll();
        if (!b->text().isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
    }
    // A click on the grid below its rows (on its first row when they fill it).
    void clickGrid() const
    {
        auto* grid = find<pu::calc::ui::CalculatorGrid>("Grid1");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(4, grid->viewport()->height() - 4));
    }
    // The grid's texts of one row, trimmed.
    QStringList cells(int row) const
    {
        const auto* model = find<QTableView>("Grid1")->model();
        QStringList out;
        for (int c = 0; c < model->columnCount(); ++c)
            out << model->index(row, c).data().toString().trimmed();
        return out;
    }
    // Clicks the Delete button drawn on a row of the grid; false when the row has none.
    bool clickDelete(int row) const
    {
        auto* grid = find<pu::calc::ui::CalculatorGrid>("Grid1");
        const QRect button = grid->deleteButton(row);
        if (button.isEmpty())
            return false;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, button.center());
        return true;
    }
    int rows() const { return find<QTableView>("Grid1")->model()->rowCount(); }

private:
    QWidget& m_screen;
    ScriptedPrompter& m_prompter;
};
