#pragma once

#include <string>

#include "core/tables/so_table_one_id.hpp"

namespace game {

enum class PriceType { Free, Ads, Coin };

/// Each as likely as any other. Throws std::out_of_range if there are none.
template <class T>
T PickRandom(const std::vector<T>& candidates) {
    return candidates.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size()))));
}

/// What the game's four tables share. TTable names its resource in kPath, and TRow has a text `id`.
template <class TTable, class TRow>
// A base of further bases, which construct it: the constructor can't be private to the final class.
// NOLINTNEXTLINE(bugprone-crtp-constructor-accessibility)
class GameTable : public SoTableOneId<TTable, TRow, std::string> {
public:
    /// -1 if no row has the id.
    static int GetRowIndexById(const std::string& id) {
        const auto& rows = GameTable::Rows();
        const auto found = std::ranges::find(rows, GameTable::GetRowById(id));
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }

    /// In the table's order.
    template <class Condition>
    static std::vector<std::shared_ptr<TRow>> RowsWhere(Condition condition) {
        auto rows = GameTable::Rows();
        std::erase_if(rows, [&](const auto& row) { return !condition(*row); });
        return rows;
    }

    /// Throws std::out_of_range, which names `what` was looked for, if no row has the id.
    static const TRow& RequireRow(const std::string& id, const std::string& what = "row") {
        const auto row = GameTable::GetRowById(id);
        if (!row) throw std::out_of_range("Cannot found " + what + " by id: " + id);
        return *row;
    }

private:
    std::string InstancePath() const override { return TTable::kPath; }
    std::string GetRowId(const TRow& row) const override { return row.id; }
};

}  // namespace game
