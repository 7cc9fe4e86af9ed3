#pragma once

#include "store/StoreError.h"

#include <utility>
#include <variant>

namespace pu::store {

// A value, or the error that prevented it.
template <class T>
class StoreResult
{
public:
    using value_type = T;

    StoreResult(T value) : m_value(std::move(value)) { }          // NOLINT: implicit by design
    StoreResult(StoreError error) : m_value(std::move(error)) { } // NOLINT: implicit by design

    bool ok() const { return std::holds_alternative<T>(m_value); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(m_value); }
    T& value() & { return std::get<T>(m_value); }
    T&& value() && { return std::get<T>(std::move(m_value)); }
    const T* operator->() const { return &std::get<T>(m_value); }
    T* operator->() { return &std::get<T>(m_value); }
    const StoreError& error() const { return std::get<StoreError>(m_value); }

private:
    std::variant<T, StoreError> m_value;
};

} // namespace pu::store
