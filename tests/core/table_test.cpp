/*
 * Tests data tables that load their rows from a registered asset and find them by one id or by a
 * pair of ids. Rows live in a list that keeps its order, with an index beside it for lookups. The
 * patch functions must change both, so the tests compare the listed rows with what lookups return.
 */
#include "core/tables/so_table_one_id.hpp"
#include "core/tables/so_table_two_id.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Item {
    std::string id;
    int level = 0;
};

class Items : public SoTableOneId<Items, Item, std::string> {
    std::string InstancePath() const override { return "Database/Items"; }
    // The index is built from this key, so two rows that return the same one collide.
    std::string GetRowId(const Item& row) const override { return row.id; }
};

class Levels : public SoTableTwoId<Levels, Item, std::string, int> {
    std::string InstancePath() const override { return "Database/Levels"; }
    // The first part names a group and the second a row within it.
    std::pair<std::string, int> GetRowId(const Item& row) const override { return {row.id, row.level}; }
};

std::shared_ptr<Item> Row(std::string id, int level = 0) {
    return std::make_shared<Item>(Item{std::move(id), level});
}

template <class Table>
std::string Listed() {
    // Joins id and level of every row in list order, so one string comparison covers both content
    // and order.
    std::string text;
    for (const auto& row : Table::Rows()) text += row->id + std::to_string(row->level);
    return text;
}

using Tables = EngineTest;

TEST_F(Tables, AMissingAssetIsLoggedAndTriedAgainAndDuplicatesShowOnlyAtTheFirstLookup) {
    EXPECT_FALSE(Items::GetRowById("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Get Instance failed!", "InitTable failed, table not inited!"));
    // The earlier failure is not remembered, so the table loads now. The path matches despite its
    // different case.
    engine::Resources::Register("database/items", Items::FromRows({{"a"}, {"a"}}));
    // Listing does not need the index, so the duplicate goes unnoticed until the lookup below
    // builds it and throws.
    EXPECT_EQ(Listed<Items>(), "a0a0");
    EXPECT_THROW(Items::GetRowById("a"), std::invalid_argument);
}

TEST_F(Tables, TheFirstLookupLeavesALoopOverTheRowsIntact) {
    engine::Resources::Register("Database/Items", Items::FromRows({{"a"}, {"b"}}));
    const auto* first = &Items::Rows().front();
    Items::GetRowById("b");
    // The address is unchanged, so building the index did not move the list and a loop over it
    // stays valid.
    EXPECT_EQ(&Items::Rows().front(), first);
}

TEST_F(Tables, PatchesKeepListAndIndexTogether) {
    engine::Resources::Register("Database/Items", Items::FromRows({{"a"}, {"b"}}));
    TakeInfos();
    EXPECT_FALSE(Items::GetRowById("A"));
    EXPECT_FALSE(Items::PatchTable_ReplaceRow("c", Row("c")));
    EXPECT_FALSE(Items::PatchTable_AddRow(Row("b")));
    EXPECT_TRUE(Items::PatchTable_ReplaceRow("a", Row("z", 1)));
    EXPECT_TRUE(Items::PatchTable_AddRow(Row("c")));
    EXPECT_EQ(Listed<Items>(), "z1b0c0");
    // The replaced row keeps its old key in the index, although its own id is now z.
    EXPECT_EQ(Items::GetRowById("a")->id, "z");
    // The text says that a row with this id already exists. The failed lookup and the failed
    // replacement log nothing.
    EXPECT_THAT(TakeInfos(), ElementsAre("Đã tồn tại row với id này trong table: b"));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    Items::InitTable({Row("n")});
    EXPECT_TRUE(Items::GetRowById("n") && !Items::GetRowById("b"));
}

TEST_F(Tables, TwoIdsGroupTheRows) {
    engine::Resources::Register("Database/Levels", Levels::FromRows({{"a", 1}, {"b", 1}, {"a", 2}}));
    EXPECT_TRUE(Levels::PatchTable_AddRow(Row("c", 1)));
    EXPECT_FALSE(Levels::PatchTable_AddRow(Row("a", 2)));
    EXPECT_TRUE(Levels::PatchTable_ReplaceRow("b", 1, Row("x", 9)));
    EXPECT_FALSE(Levels::PatchTable_ReplaceRow("b", 2, Row("y")));
    EXPECT_FALSE(Levels::PathTable_ReplaceDictRowById1("d", {}));
    EXPECT_TRUE(Levels::PathTable_ReplaceDictRowById1("a", {{7, Row("a", 7)}}));
    // Replacing group a removes both of its rows and appends the new one at the end, after x9,
    // which took the place of b1.
    EXPECT_EQ(Listed<Levels>(), "x9c1a7");
    EXPECT_EQ(Levels::DictRow().at("a").size(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Đã tồn tại row này trong table: a - 2", "Id1 not exist: d"));
}

}  // namespace
}  // namespace game
