#pragma once

#include "calc/SolidContentStorage.h"
#include "store/SavedNames.h"

#include <algorithm>
#include <map>

using namespace pu::calc;
using namespace pu::core;
using namespace pu::store;

// A single-product table in memory, for the screen's tests: names compared without their
// trailing blanks; counts the compactions.
class MemoryStorage : public SolidContentStorage, public SavedNames
{
public:
    static QString key(const QString& name)
    {
        QString k = name;
        while (k.endsWith(u' '))
            k.chop(1);
        return k;
    }
    StoreResult<bool> exists(const QString& name) const override { return saved.count(key(name)) > 0; }
    StoreStatus replace(const QString& name, const std::vector<SolidContentRow>& rows) override
    {
        saved.erase(key(name));
        if (!rows.empty())
            saved[key(name)] = rows;
        return std::nullopt;
    }
    StoreResult<std::vector<SolidContentRow>> load(const QString& name) override
    {
        auto it = saved.find(key(name));
        return it == saved.end() ? std::vector<SolidContentRow>{} : it->second;
    }
    StoreStatus compact() override
    {
        ++compactions;
        return std::nullopt;
    }
    StoreResult<QStringList> names() const override
    {
        QStringList out;
        for (const auto& [name, rows] : saved)
            out << name;
        return out;
    }
    StoreStatus remove(const QString& name) override
    {
        saved.erase(key(name));
        return std::nullopt;
    }

    std::map<QString, std::vector<SolidContentRow>> saved;
    int compactions = 0;
};
