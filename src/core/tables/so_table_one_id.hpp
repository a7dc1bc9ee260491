#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

#include "core/tables/so_table.hpp"

namespace game {

/// A table whose rows each have an id. The index is built at the first lookup.
template <class TTable, class TRow, class TId>
// A base of further bases, which construct it: the constructor can't be private to the final class.
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility)
class SoTableOneId : public SoTable<TTable, TRow> {
    using Base = SoTable<TTable, TRow>;

public:
    using typename Base::Row;
    using typename Base::RowList;
    using Index = std::unordered_map<TId, Row>;

    static const Index& DictRow() {
        static const Index none;
        SoTableOneId* table = Indexed();
        return table ? table->Dict() : none;
    }

    /// Null if no row has the id.
    static Row GetRowById(const TId& id) {
        const Index& index = DictRow();
        const auto found = index.find(id);
        return found == index.end() ? nullptr : found->second;
    }

    /// The new row is found under `id`, whatever id it carries.
    static bool PatchTable_ReplaceRow(const TId& id, Row newRow) {
        SoTableOneId* table = Indexed();
        if (!table || !table->Dict().contains(id)) return false;
        return table->ReplaceIndexedRow(table->Dict().at(id), std::move(newRow));
    }

    static bool PatchTable_AddRow(Row newRow) {
        SoTableOneId* table = Indexed();
        if (!table) return false;
        const TId id = table->GetRowId(*newRow);
        if (!table->Dict().emplace(id, newRow).second) {
            Log::Info(fmt::format("Đã tồn tại row với id này trong table: {}", id));
            return false;
        }
        table->listRow().push_back(std::move(newRow));
        return true;
    }

protected:
    virtual TId GetRowId(const TRow& row) const = 0;

    void SetListRow(RowList rows) override {
        Base::SetListRow(std::move(rows));
        m_dictRow = Index();
        for (const Row& row : this->listRow()) {
            if (!m_dictRow->emplace(GetRowId(*row), row).second) {
                throw std::invalid_argument(
                    fmt::format("Two rows of \"{}\" have the id {}", this->InstancePath(), GetRowId(*row)));
            }
        }
    }

    std::optional<Index> m_dictRow;

private:
    static SoTableOneId* Indexed() { return Base::WithIndex(&SoTableOneId::m_dictRow); }
    /// Of a table that Indexed() has answered.
    Index& Dict() { return Base::Inited(m_dictRow); }
};

}  // namespace game
