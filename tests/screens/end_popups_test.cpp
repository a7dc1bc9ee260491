/*
 * Opens the popups that end a battle and measures when the coins, the offer to double them and the
 * exit buttons first show. `Watch` opens a popup, steps through four seconds frame by frame and
 * notes each first sighting in a `Moments`, which the tests compare with the expected seconds.
 * `Status` builds the battle results that go in. The coin settings must be set before a popup
 * opens, as they decide which parts take their turn.
 */
#include "content/battle/end_popups.hpp"

#include <optional>

#include "content/rewards/reward_popups.hpp"
#include "data/setup/character_setup_di.hpp"
#include "data/tables/ragdoll_color_table.hpp"
#include "screen_test.hpp"

namespace game {
namespace {

/// When each part of an end popup first showed, in seconds of game time after the opening.
struct Moments {
    // Stays empty if the coins did not show while the popup was watched; the same holds for the
    // two below.
    std::optional<double> coins;
    std::optional<double> doubling;
    std::optional<double> exits;
};

class EndPopups : public ScreenTest {
protected:
    // A button can be active and still invisible at scale 0, so both conditions are needed to tell
    // when it appears.
    static bool Shows(const Ref<engine::Button>& button) {
        return button->GetObject().IsActive() && button->GetTransform().LocalScale().x > 0;
    }

    /// Watches the popup for four seconds after `open`.
    Moments Watch(PopupEndManager& popup, const std::function<void()>& open) {
        Moments moments;
        // Taken before `open`, so the moments count from the call itself.
        const double start = Time::Now();
        open();
        while (Time::Now() - start < 4) {
            RunFrames();
            const double now = Time::Now() - start;
            const auto note = [now](std::optional<double>& moment, bool shown) {
                // Only the first sighting counts. A part that is hidden and shown again later does
                // not move its moment.
                if (shown && !moment) moment = now;
            };
            note(moments.coins, popup.textTitleCoin->IsActive() && popup.textCoin->GetTransform().LocalScale().x > 0);
            note(moments.doubling, Shows(popup.buttonDouble));
            // Both exits must be visible, so this is the moment of the later one.
            note(moments.exits, Shows(popup.buttonHome) && Shows(popup.buttonPlayAgain));
        }
        return moments;
    }

    static BattleStatus Status(WinLoseStatus outcome, int collected, int coinWin = 20) {
        BattleStatus status;
        status.winLoseStatus = outcome;
        status.coinCollected = collected;
        status.coinWin = coinWin;
        return status;
    }
};

MATCHER_P(Near, seconds, "") {
    // An empty optional fails here before it can be dereferenced. The tolerance is needed because
    // moments are noted only once per step of the loop.
    return arg && std::abs(*arg - seconds) < 0.07;
}

TEST_F(EndPopups, OnePlayersTimelineShowsTheCoinsTheOfferAndTheWaysOutInTurn) {
    Ref<PopupOnePlayerEndManager> built;
    SceneObject::Create("Battle", nullptr, [&](SceneObject& root) {
        built = AddOnePlayerEndPopup(root);
        built->popupSkinMissionManager = AddSkinMissionPopups(root);
    });
    PopupOnePlayerEndManager& popup = *built;
    RunFrames();
    struct Case {
        BattleStatus status;
        bool coins;
        std::optional<double> coinsAt, doublingAt, exitsAt;
        const char* caption;
    };
    // Times are seconds after the opening, and {} means that the part must not show at all. The
    // first part comes at 1.75 after a win and at 0.5 after a loss. An offer to double holds the
    // exits back by another 1.5, which gives 1.75 + 1.5 = 3.25 and 0.5 + 1.5 = 2.0. Without an
    // offer the exits come with the first part.
    const std::vector<Case> cases{
        {Status(WinLoseStatus::P1Win, 5), true, 1.75, 1.75, 3.25, "Next Battle"},
        {Status(WinLoseStatus::P2Win, 0), true, 0.5, {}, 0.5, "Play Again"},
        {Status(WinLoseStatus::P2Win, 19), true, 0.5, 0.5, 2.0, "Play Again"},  // Exactly enough to double.
        {Status(WinLoseStatus::P1Win, 5), false, {}, {}, 1.75, "Next Battle"},
        {Status(WinLoseStatus::P2Win, 5), false, {}, {}, 0.5, "Play Again"},
    };
    // All cases reopen the same popup, so every opening must also hide what the last one left. A
    // leftover button would be noted in the first frame and fail the check of its time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.TotalCoin());
        Settings().enableCoin = c.coins;
        const Moments moments = Watch(popup, [&] { popup.Open(c.status); });
        const auto expect = [](const std::optional<double>& seen, const std::optional<double>& wanted) {
            if (wanted) {
                EXPECT_THAT(seen, Near(*wanted));
            } else {
                EXPECT_FALSE(seen);
            }
        };
        expect(moments.coins, c.coinsAt);
        expect(moments.doubling, c.doublingAt);
        expect(moments.exits, c.exitsAt);
        EXPECT_EQ(popup.textButtonPlayAgain->Text(), c.caption);
        // By now the four seconds are over and the text must have reached the full total.
        if (c.coins) EXPECT_EQ(popup.textCoin->Text(), std::to_string(c.status.TotalCoin()));
    }
}

TEST_F(EndPopups, ThePlainerOpeningShowsTheResultAndAfterAWinWaitsASecondForTheWaysOut) {
    Ref<PopupOnePlayerEndManager> popup;
    SceneObject::Create("Battle", nullptr, [&](SceneObject& root) { popup = AddOnePlayerEndPopup(root); });
    RunFrames();
    for (const auto outcome : {WinLoseStatus::P1Win, WinLoseStatus::P2Win}) {
        // Coins are on for the win and off for the loss, so `won` can also serve as the expected
        // state of the coin text.
        Settings().enableCoin = outcome == WinLoseStatus::P1Win;
        popup->Open_OBS(Status(outcome, 7));
        RunFrames();
        const bool won = outcome == WinLoseStatus::P1Win;
        EXPECT_EQ(popup->logoWin->IsActive(), won);
        EXPECT_EQ(popup->logoDefeated->IsActive(), !won);
        // Shortly after the opening the text does not yet give the battle's coins, although 7 were
        // collected.
        EXPECT_EQ(popup->textCoin->Text(), "0");
        EXPECT_EQ(popup->textCoin->GetObject().IsActive(), won);
        EXPECT_EQ(popup->buttonHome->GetObject().IsActive(), !won);
        RunSeconds(1);
        EXPECT_TRUE(popup->buttonHome->GetObject().IsActive() && popup->buttonPlayAgain->GetObject().IsActive());
    }
}

TEST_F(EndPopups, TwoPlayersSeeTheWinnerInItsColourAndCoinsOnlyIfBothSettingsAllow) {
    Ref<PopupTwoPlayerEndManager> built;
    SceneObject::Create("Battle", nullptr, [&](SceneObject& root) { built = AddTwoPlayerEndPopup(root); });
    PopupTwoPlayerEndManager& popup = *built;
    RunFrames();
    CharacterSetupDI::SetColorId(1, "c2");
    CharacterSetupDI::SetColorId(0, "");
    for (const bool coinsInTwoPlayer : {false, true}) {
        // Only this setting changes between the rounds; `enableCoin` keeps the value it had at the
        // start. The exits come at the same time in both rounds.
        Settings().enableCoinInTwoPlayer = coinsInTwoPlayer;
        const Moments moments = Watch(popup, [&] { popup.Open(Status(WinLoseStatus::P2Win, 0, 0)); });
        EXPECT_EQ(moments.coins.has_value(), coinsInTwoPlayer);
        if (coinsInTwoPlayer) EXPECT_THAT(moments.coins, Near(1.25));
        EXPECT_THAT(moments.exits, Near(1.25));  // A total of 1 is too little to double.
        EXPECT_GT(popup.logoPlayer2Win->GetTransform().LocalScale().x, 0.9f);
        EXPECT_EQ(popup.logoPlayer1Win->GetTransform().LocalScale().x, 0);
        EXPECT_EQ(popup.logoPlayer2Win->color, RagdollColorTable::GetColorById("c2"));
        // Both logos take the winner's colour, even though the loser's stays at scale 0.
        EXPECT_EQ(popup.logoPlayer1Win->color, popup.logoPlayer2Win->color);
    }
    // Now the first player wins, and the logo must drop the c2 that the openings before gave it.
    Watch(popup, [&] { popup.Open(Status(WinLoseStatus::P1Win, 0, 0)); });
    EXPECT_EQ(popup.logoPlayer1Win->color, Color());
}

}  // namespace
}  // namespace game
