/*
 * Prepares the state shared by the setup and shop tests: settings, item tables and coins first,
 * then the menu. That order matters, because screens built earlier would still show the full
 * tables.
 */
#pragma once

#include "data/wallet/money_di.hpp"
#include "engine/scene/scene_graph.hpp"
#include "screen_test.hpp"
#include "screens/item_kinds.hpp"

namespace game {

/// The main menu with 500 coins and the epic shop, and both tables of items cut down to one row of each price.
class SetupTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Settings().enableEpicShop = true;
        Stock<RagdollSkinTable>();
        Stock<RagdollWeaponTable>();
        MoneyDI::PlusCoin(500);
        GoTo("Main Menu");
    }

    void TapAll(const Texts& names) {
        for (const std::string& name : names) Tap(name);
    }

    /// The one on show.
    template <class T>
    static T& Active() {
        // Copies of a component may wait in inactive objects, so these are dropped first. With
        // none left, at(0) throws and the test fails.
        auto all = State<engine::SceneGraph>().FindAll<T>();
        std::erase_if(all, [](const Ref<T>& each) { return !each->GetObject().IsActive(); });
        return *all.at(0);
    }

private:
    template <class Table>
    static void Stock() {
        typename Table::RowList rows;
        for (const PricedRow& price :
             {PricedRow{"free", PriceType::Free}, PricedRow{"cheap", PriceType::Coin, 300},
              PricedRow{"dear", PriceType::Coin, 501}, PricedRow{"ad", PriceType::Ads, 0, 1},
              PricedRow{"epic", PriceType::Ads, 600, 3}, PricedRow{"legend", PriceType::Ads, 500, 4}}) {
            // Copies the first real row and overwrites only its priced part, so the other fields
            // stay usable. The table must therefore not be empty on entry.
            auto row = *Table::Rows().front();
            static_cast<PricedRow&>(row) = price;
            rows.push_back(std::make_shared<decltype(row)>(row));
        }
        Table::InitTable(rows);
    }
};

}  // namespace game
