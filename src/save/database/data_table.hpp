#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

using Bytes = std::vector<std::uint8_t>;

/// NULL, INTEGER, REAL, TEXT or BLOB.
using DBValue = std::variant<std::monostate, std::int64_t, float, std::string, Bytes>;
using DBValues = std::vector<DBValue>;

/// One row of a query's result. A column that it doesn't have is an error.
class DataRow {
public:
    using Columns = std::vector<std::string>;

    DataRow(std::shared_ptr<const Columns> columns, DBValues cells)
        : m_columns(std::move(columns)), m_cells(std::move(cells)) {}

    const DBValue& operator[](std::size_t column) const { return m_cells.at(column); }
    const DBValue& operator[](std::string_view column) const;

    /// Each takes a column's index or name. Get throws unless the cell holds a T.
    template <class T>
    const T& Get(const auto& column) const {
        return std::get<T>((*this)[column]);
    }

    bool IsNull(const auto& column) const { return std::holds_alternative<std::monostate>((*this)[column]); }

    /// Empty unless the cell holds text.
    std::string Text(const auto& column) const {
        const auto* text = std::get_if<std::string>(&(*this)[column]);
        return text ? *text : std::string();
    }

private:
    std::shared_ptr<const Columns> m_columns;
    DBValues m_cells;
};

/// A query's whole result.
struct DataTable {
    DataRow::Columns columns;
    std::vector<DataRow> rows;
    DataRow::Columns primaryKey;

    /// The row with these values in the key's columns, or null.
    const DataRow* Find(const DBValues& key) const;
};

}  // namespace game
