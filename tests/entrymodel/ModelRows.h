#pragma once

#include "ModelKind.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace entrymodel {

// The model's working cursor with the operations the entry rules reach: a blend (its rows with
// quantities, the description list's current item, the totals) or a single product at its solid
// contents (the selected one). Every operation either completes or, when a figure would not show
// in its column or total box, leaves the rows as they were (TooLarge).
class ModelRows
{
public:
    enum class Shape { Single, Blend, Page }; // a single product; a blend on its own screen; on a workspace page
    enum class Outcome { Done, TooLarge };
    // A total box: empty, a number or "INF".
    struct Total
    {
        enum class Kind { Blank, Number, Inf } kind = Kind::Blank;
        Number value;
    };

    ModelRows(ModelKind kind, Shape shape);

    const ModelKind& kind() const { return m_kind; }
    Shape shape() const { return m_shape; }
    bool single() const { return m_shape == Shape::Single; }
    const std::vector<ModelRow>& rows() const { return m_rows; }
    // The row the entry boxes edit: the list's current item (the selected solid content).
    const ModelRow* row() const;
    int current() const { return m_current; }
    QStringList list() const;
    bool dataError() const { return m_dataError; }

    // ---- both shapes
    Outcome process(int mode, const Number& value);
    void endInitialState();
    void setNoGroups(bool ticked);
    void select(int index);

    // ---- a blend
    Outcome add(const QString& desc, const Number& quantity);
    Outcome remove(int index);
    void clear();
    // index 0 the total quantity, then the figures by mode.
    std::array<Total, 4> totals() const;

    // ---- a single product
    Outcome addSolidContent(const Number& sc);
    void removeSolidContent(int index);
    void clearSingle();

    // ---- what the screen and the table show
    QStringList gridRow(int index) const;
    QStringList totalTexts() const;
    // The rows a Save writes, one text each, the totals row of a blend last.
    QStringList savedRows() const;

private:
    bool fits(const ModelRow& row) const;
    bool totalsFit(const std::array<Total, 4>& totals) const;
    std::array<Total, 4> totalsOf(const std::vector<ModelRow>& rows) const;
    Outcome commit(std::vector<ModelRow> rows, int current);
    QString cell(const ModelRow& row, int mode) const;

    ModelKind m_kind;
    Shape m_shape;
    std::vector<ModelRow> m_rows;
    int m_current = -1;
    bool m_dataError = false;
};

// The text of a figure or flag as the model and the screen's reading print it.
QString flag(bool value);

} // namespace entrymodel
