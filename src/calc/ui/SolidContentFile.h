/*
 * Forwards the storage calls and the saved-name calls to one table that it owns, so that what is
 * written through one interface is what the other lists or removes. It keeps no copy of rows or
 * names, so a result or a failure is the table's own, passed back unchanged.
 */
#pragma once

#include "calc/SolidContentStorage.h"
#include "store/SavedNames.h"
#include "store/SolidContentTable.h"

#include <memory>

namespace pu::calc::ui {

// A single-product calculator's table file (t01, t02) as the screen and its manager use it.
class SolidContentFile : public SolidContentStorage, public store::SavedNames
{
public:
    // `table` must not be null: the methods below dereference it unchecked.
    explicit SolidContentFile(std::unique_ptr<store::SolidContentTable> table) : m_table(std::move(table)) { }

    store::StoreResult<bool> exists(const QString& name) const override { return m_table->exists(name); }
    store::StoreStatus replace(const QString& name, const std::vector<core::SolidContentRow>& rows) override
    {
        return m_table->replace(name, rows);
    }
    store::StoreResult<std::vector<core::SolidContentRow>> load(const QString& name) override
    {
        return m_table->load(name);
    }
    store::StoreStatus compact() override { return m_table->compact(); }
    store::StoreResult<QStringList> names() const override { return m_table->names(); }
    store::StoreStatus remove(const QString& name) override { return m_table->remove(name); }

private:
    std::unique_ptr<store::SolidContentTable> m_table;
};

} // namespace pu::calc::ui
