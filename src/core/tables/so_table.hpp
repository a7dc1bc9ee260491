#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "engine/assets/resources.hpp"

namespace game {

/// Base of the read-only tables. TTable is the table's own class, an asset that is loaded on first use.
/// Without the asset every access logs an error and finds no rows.
template <class TTable, class TRow>
class SoTable {
public:
    using Row = std::shared_ptr<TRow>;
    using RowList = std::vector<Row>;

    // A base of further bases, which construct it: the constructor can't be private to the final class.
    SoTable() = default;           // NOLINT(bugprone-crtp-constructor-accessibility)
    SoTable(SoTable&&) = default;  // NOLINT(bugprone-crtp-constructor-accessibility)
    virtual ~SoTable() = default;

    /// The asset, for registering at its path.
    static TTable FromRows(std::vector<TRow> rows) {
        TTable table;
        RowList& list = static_cast<SoTable&>(table).m_listRow.emplace();
        for (TRow& row : rows) list.push_back(std::make_shared<TRow>(std::move(row)));
        return table;
    }

    /// The live list, in the order of authoring.
    static const RowList& Rows() {
        static const RowList none;
        SoTable* table = Instance();
        if (table && !table->m_listRow) table->InitTable();
        if (table && table->m_listRow) return *table->m_listRow;
        Log::Error(kNotInited);
        return none;
    }

    /// Replaces the rows, in memory only.
    static void InitTable(RowList rows) {
        if (SoTable* table = Instance()) table->SetListRow(std::move(rows));
    }

protected:
    static constexpr const char* kNotInited = "InitTable failed, table not inited!";

    static TTable* Instance() {
        std::shared_ptr<TTable>& instance = State<Loaded>().instance;
        if (!instance) instance = static_cast<const SoTable&>(TTable()).LoadInstance();
        if (!instance) Log::Error("Get Instance failed!");
        return instance.get();
    }

    virtual std::string InstancePath() const = 0;
    virtual std::shared_ptr<TTable> LoadInstance() const { return engine::Resources::Load<TTable>(InstancePath()); }
    virtual void SetListRow(RowList rows) {
        // The first lookup comes here with the same rows, perhaps from inside a loop over them.
        if (m_listRow != rows) m_listRow = std::move(rows);
    }

    void InitTable() {
        if (auto rows = LoadListRow()) SetListRow(*std::move(rows));
    }
    std::optional<RowList> LoadListRow() const { return m_listRow; }
    RowList& listRow() { return Inited(m_listRow); }
    /// What an initialised table holds. Throws if it was never initialised.
    template <class Value>
    static Value& Inited(std::optional<Value>& value) {
        if (!value) throw std::logic_error(kNotInited);
        return *value;
    }

    /// The table with its index built, or null. `index` is the member of the class Indexed that holds it.
    template <class Indexed, class Index>
    static Indexed* WithIndex(std::optional<Index> Indexed::* index) {
        Indexed* table = Instance();
        if (table && !(table->*index)) table->InitTable();
        if (table && table->*index) return table;
        Log::Error(kNotInited);
        return nullptr;
    }

    /// Puts the new row in the old one's place, in the list and in the index entry.
    bool ReplaceIndexedRow(Row& entry, Row newRow) {
        const auto place = std::find(listRow().begin(), listRow().end(), entry);
        if (place == listRow().end()) {
            Log::Error("WTF, trong dict có mà trong list không có!");
            return false;
        }
        *place = entry = std::move(newRow);
        return true;
    }

private:
    struct Loaded {
        std::shared_ptr<TTable> instance;
    };

    std::optional<RowList> m_listRow;
};

}  // namespace game
