/*
 * Checks the item tables, first with the shipped content, where each named prefab and sprite must
 * exist, then with the small sample tables, where lookups, price filters and the map filter can be
 * listed in full. The filters also depend on the shared GameConfigLibrary, which the tests change
 * directly between lookups. A last test covers the cache that resolves a linked object on first
 * access.
 */
#include "content/content.hpp"
#include "content/palette.hpp"
#include "data/config/game_config_library.hpp"
#include "data/profile/user_property_tracking_di.hpp"
#include "data/setup/battle_selections.hpp"
#include "data/tables/id_amount.hpp"
#include "data/tables/object_cache.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "sample_tables.hpp"
#include "support/engine_test.hpp"

namespace game {
namespace {

using GameTables = EngineTest;

static_assert(std::is_empty_v<UserPropertyTrackingDI>, "the user properties are worked out from the other records");

// Joins the ids in row order, so one string comparison checks both content and order.
std::string Ids(const auto& rows) {
    std::string text;
    for (const auto& row : rows) text += (text.empty() ? "" : " ") + row->id;
    return text;
}

// An empty template passes, as a row may leave a prefab out; a named one must be registered.
void ExpectRegistered(const Template& prefab) {
    if (prefab) EXPECT_TRUE(Template::Find(prefab.Name())) << prefab.Name();
}

// Skins and weapons keep their prefabs in differently named fields, so the caller passes pointers
// to those members.
template <class Table>
void ExpectSoundItems(auto prefab, auto preview) {
    for (const auto& [id, row] : Table::DictRow()) {
        for (const auto& version : row->listVersion) {
            if (version.iconSprite) EXPECT_NO_THROW(version.iconSprite.Bounds()) << id;
            for (const Template& named : {version.iconPrefab, version.*prefab, version.*preview})
                ExpectRegistered(named);
        }
    }
}

TEST_F(GameTables, TheShippedRowsNameOnlyWhatExists) {
    RegisterContent();
    EXPECT_EQ(RagdollColorTable::GetColorById("c1"), palette::Sky);
    EXPECT_EQ(RagdollColorTable::GetColorById("c2"), palette::Coral);
    EXPECT_EQ(RagdollColorTable::GetRowIndexById("c12"), 11);
    ExpectSoundItems<RagdollSkinTable>(&SkinVersion::skinPrefab, &SkinVersion::skinPreview);
    ExpectSoundItems<RagdollWeaponTable>(&WeaponVersion::weaponPrefab, &WeaponVersion::weaponPreview);
    for (const auto& [id, row] : MapTable::DictRow()) {
        if (row->icon) EXPECT_NO_THROW(row->icon.Bounds()) << id;
        ExpectRegistered(row->mapPrefab);
    }
}

TEST_F(GameTables, TheSettingsChangeHowPricesRead) {
    RegisterSampleTables();
    // With coins off, the "coin" row counts as priced in ads. It needs more than one, so with the
    // epic shop on it joins "epic" among the multiple-ad rows and leaves "ad" alone in the single
    // list. With the shop off that list is empty and its rows return to the single one.
    const struct {
        bool coins, epicShop;
        const char *ads, *multiple, *single;
    } cases[] = {{true, false, "ad epic", "", "coin ad epic"},
                 {true, true, "ad epic", "epic", "coin ad"},
                 {false, false, "coin ad epic", "", "coin ad epic"},
                 {false, true, "coin ad epic", "coin epic", "ad"}};
    // The tables are not registered again between cases, so the settings must be read at each
    // query.
    for (const auto& test : cases) {
        State<GameConfigLibrary>().enableCoin = test.coins;
        State<GameConfigLibrary>().enableEpicShop = test.epicShop;
        EXPECT_EQ(Ids(RagdollSkinTable::GetRowsByPriceType(PriceType::Ads)), test.ads);
        EXPECT_EQ(Ids(RagdollSkinTable::GetRowsMultipleAds()), test.multiple);
        EXPECT_EQ(Ids(RagdollWeaponTable::GetRowsSingleAdsOrCoin()), test.single);
    }
}

TEST_F(GameTables, AVersionBeyondTheLastIsTheFirstAndAnUnknownIdIsRefused) {
    RegisterSampleTables();
    EXPECT_EQ(RagdollSkinTable::GetSkinPrefab("ad", 1).Name(), "second");
    // There are two versions, 0 and 1, so 2 falls back to the first, while a negative version
    // throws.
    EXPECT_EQ(RagdollSkinTable::GetSkinPrefab("ad", 2).Name(), "first");
    EXPECT_THROW(RagdollSkinTable::GetSkinPrefab("ad", -1), std::out_of_range);
    EXPECT_EQ(RagdollWeaponTable::GetRowIndexById("none"), -1);
    EXPECT_EQ(ThrownBy([] { MapTable::GetMapPrefabById("z"); }), "Cannot found map prefab by id: z");
}

TEST_F(GameTables, MapsAreHiddenOnceARun) {
    RegisterSampleTables();
    State<GameConfigLibrary>().listMapIgnore = {"a"};
    // Until an index is chosen, no map is selected.
    EXPECT_EQ(MapSetupDI::GetMapIdSelected(), "");
    // The index counts visible maps: with "a" hidden, 0 is "b".
    MapSetupDI::mapIndex() = 0;
    EXPECT_EQ(MapSetupDI::GetMapIdSelected(), "b");
    // The filter was fixed at its first use, so this change has no effect and "b c" remains.
    // Lookup by index below still counts hidden maps, so 0 is "a" there.
    State<GameConfigLibrary>().listMapIgnore = {"b"};
    EXPECT_EQ(Ids(MapTable::RowsFiltered()), "b c");
    EXPECT_EQ(MapTable::GetMapPrefabByIndex(0).Name(), "Map/a");
}

TEST_F(GameTables, ACacheKeepsWhatItsFirstAccessFound) {
    Template::Register("Items/hat", [](SceneObject&) {});
    SceneObjectCache early("Items"), linked("Items");
    // This access finds nothing, as no link is set, and that result sticks: setting the link later
    // does not help. The other cache is first read after its link is set, and finds the item.
    EXPECT_FALSE(early.Cached());
    early.link = linked.link = IdAmount::FromJson(R"({"id": "hat"})").id;
    EXPECT_FALSE(early.Cached());
    EXPECT_TRUE(linked.Cached());
    // Asking for a type other than the cached one throws.
    EXPECT_THROW(linked.GetCached<engine::Sprite>(), std::logic_error);
}

}  // namespace
}  // namespace game
