/*
 * Keeps a screen's saved products in a std::map, so a test needs no database. MemoryTables holds a
 * reference and hands the screen the storage's address, so the test can still read `saved` and
 * `releases` once the screen is gone.
 */
#pragma once

#include "store/ScreenTables.h"

#include <algorithm>
#include <map>

using namespace pu::core;
using namespace pu::store;

// Saved single products in memory, for the screen's tests: names compared without their
// trailing blanks; counts the screen's releases of them (its Exit).
class MemoryStorage : public SavedSingleProducts
{
public:
    static QString key(const QString& name)
    {
        // "Resin A  " becomes "Resin A"; leading blanks and case still tell names apart.
        QString k = name;
        while (k.endsWith(u' '))
            k.chop(1);
        return k;
    }
    explicit MemoryStorage(Product product = Product::Resin) : m_product(product) { }

    Product product() const override { return m_product; }
    StoreResult<bool> exists(const QString& name) const override { return saved.count(key(name)) > 0; }
    StoreStatus replace(const QString& name, const std::vector<SolidContentRow>& rows) override
    {
        // Tested before the erase, so a refused save leaves the earlier rows in place.
        if (failing)
            return failing;
        saved.erase(key(name));
        // Saving no rows just removes the name, and exists() then answers false.
        if (!rows.empty())
            saved[key(name)] = rows;
        return std::nullopt;
    }
    StoreResult<std::vector<SolidContentRow>> load(const QString& name) const override
    {
        auto it = saved.find(key(name));
        // An unknown name is a success with no rows, not an error.
        return it == saved.end() ? std::vector<SolidContentRow>{} : it->second;
    }
    StoreResult<QStringList> names() const override
    {
        QStringList out;
        // The map's order gives the names ascending, as trimmed by key().
        for (const auto& [name, rows] : saved)
            out << name;
        return out;
    }
    StoreStatus remove(const QString& name) override
    {
        saved.erase(key(name));
        return std::nullopt;
    }
    StoreResult<PickerList> pickerList(const QString&, Qt::CaseSensitivity = Qt::CaseSensitive) const override
    {
        return PickerList();
    }
    StoreStatus removeSolidContent(const QString&, const Figure&) override { return std::nullopt; }

    std::map<QString, std::vector<SolidContentRow>> saved;
    int releases = 0;
    // Stays in force for each later replace() until the test resets it.
    StoreStatus failing; // what replace() answers instead of saving

private:
    Product m_product;
};

// The screen's tables: the storage above, which outlives the screen.
class MemoryTables : public ScreenTables
{
public:
    explicit MemoryTables(MemoryStorage& storage) : m_storage(storage) { }

    SavedSingleProducts* singleProducts(Product product) override
    {
        // A storage made for Resin gives null when asked for another product.
        return product == m_storage.product() ? &m_storage : nullptr;
    }
    SavedMixtures* mixtures(Product) override { return nullptr; }
    SavedWorkspaces* workspaces() override { return nullptr; }
    std::vector<StoreError> release() override
    {
        ++m_storage.releases;
        return {};
    }

private:
    MemoryStorage& m_storage;
};
