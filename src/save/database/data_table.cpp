/*
 * Looks up cells by column name and rows by primary key, both by linear search.
 */
#include "save/database/data_table.hpp"

#include <algorithm>
#include <stdexcept>

namespace game {

const DBValue& DataRow::operator[](std::string_view column) const {
    const auto found = std::ranges::find(*m_columns, column);
    if (found == m_columns->end()) throw std::out_of_range("There is no column " + std::string(column));
    // Cells stand in column order: the second column's name gives index 1.
    return m_cells[static_cast<std::size_t>(found - m_columns->begin())];
}

const DataRow* DataTable::Find(const DBValues& key) const {
    if (primaryKey.empty()) throw std::logic_error("The table has no primary key");
    for (const DataRow& row : rows) {
        const auto cell = [&row](const std::string& column) -> const DBValue& { return row[column]; };
        // Values must come in primaryKey's order. A key with too few or too many matches no row.
        if (std::ranges::equal(primaryKey, key, {}, cell)) return &row;
    }
    return nullptr;
}

}  // namespace game
