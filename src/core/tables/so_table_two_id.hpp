#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "core/tables/so_table.hpp"

namespace game {

/// A table whose rows each have a pair of ids. The index is built at the first lookup.
template <class TTable, class TRow, class TId1, class TId2>
// A base of further bases, which construct it: the constructor can't be private to the final class.
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility)
class SoTableTwoId : public SoTable<TTable, TRow> {
    using Base = SoTable<TTable, TRow>;

public:
    using typename Base::Row;
    using typename Base::RowList;
    using Group = std::map<TId2, Row>;
    using Index = std::map<TId1, Group>;

    static const Index& DictRow() {
        static const Index none;
        SoTableTwoId* table = Indexed();
        return table ? table->Dict() : none;
    }

    static bool PatchTable_ReplaceRow(const TId1& id1, const TId2& id2, Row newRow) {
        SoTableTwoId* table = Indexed();
        Group* group = table ? table->FindGroup(id1) : nullptr;
        return group && group->contains(id2) && table->ReplaceIndexedRow(group->at(id2), std::move(newRow));
    }

    static bool PatchTable_AddRow(Row newRow) {
        SoTableTwoId* table = Indexed();
        if (!table) return false;
        const auto [id1, id2] = table->GetRowId(*newRow);
        if (!table->Dict()[id1].emplace(id2, newRow).second) {
            Log::Error(fmt::format("Đã tồn tại row này trong table: {0} - {1}", id1, id2));
            return false;
        }
        table->listRow().push_back(std::move(newRow));
        return true;
    }

    /// Replaces all rows under `id1`. The new ones go to the end of the list.
    static bool PathTable_ReplaceDictRowById1(const TId1& id1, Group dict) {
        SoTableTwoId* table = Indexed();
        Group* group = table ? table->FindGroup(id1) : nullptr;
        if (!group) return false;
        for (const auto& [id2, row] : *group) {
            if (std::erase(table->listRow(), row) == 0) Log::Error("Wtf, trong list không có row có trong dict");
        }
        for (const auto& [id2, row] : dict) table->listRow().push_back(row);
        *group = std::move(dict);
        return true;
    }

protected:
    virtual std::pair<TId1, TId2> GetRowId(const TRow& row) const = 0;

    void SetListRow(RowList rows) override {
        Base::SetListRow(std::move(rows));
        m_dictRow = Index();
        for (const Row& row : this->listRow()) {
            const auto [id1, id2] = GetRowId(*row);
            if (!(*m_dictRow)[id1].emplace(id2, row).second) {
                throw std::invalid_argument(
                    fmt::format("Two rows of \"{}\" have the ids {} - {}", this->InstancePath(), id1, id2));
            }
        }
    }

    std::optional<Index> m_dictRow;

private:
    static SoTableTwoId* Indexed() { return Base::WithIndex(&SoTableTwoId::m_dictRow); }
    /// Of a table that Indexed() has answered.
    Index& Dict() { return Base::Inited(m_dictRow); }

    Group* FindGroup(const TId1& id1) {
        if (Dict().contains(id1)) return &Dict().at(id1);
        Log::Error(fmt::format("Id1 not exist: {}", id1));
        return nullptr;
    }
};

}  // namespace game
