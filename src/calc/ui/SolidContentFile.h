#pragma once

#include "calc/SolidContentStorage.h"
#include "store/SolidContentTable.h"
#include "store/ui/SavedNames.h"

#include <memory>

// A single-product calculator's table file (t01, t02) as the screen and its manager use it.
class SolidContentFile : public SolidContentStorage, public SavedNames
{
public:
    explicit SolidContentFile(std::unique_ptr<SolidContentTable> table) : m_table(std::move(table)) { }

    StoreResult<bool> exists(const QString& name) override { return m_table->exists(name); }
    StoreStatus replace(const QString& name, const std::vector<SolidContentRow>& rows) override
    {
        return m_table->replace(name, rows);
    }
    StoreResult<std::vector<SolidContentRow>> load(const QString& name) override { return m_table->load(name); }
    StoreStatus compact() override { return m_table->compact(); }
    StoreResult<QStringList> names() override { return m_table->names(); }
    StoreStatus remove(const QString& name) override { return m_table->remove(name); }

private:
    std::unique_ptr<SolidContentTable> m_table;
};
