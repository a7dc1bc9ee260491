/*
 * Checks the lookup of texts and pictures by language, from the database tables up to the labels
 * and images that show the result. A test may add rows of its own, then installs the tables
 * through a lookup or an explicit call, switches language and compares what comes back. The
 * current language is shared state, so the steps within a test depend on their order. Gaps in the
 * data are told apart by the returned value and by the errors logged.
 */
#include "content/common/languages.hpp"
#include "support/engine_test.hpp"
#include "ui/language/element_language.hpp"
#include "ui/language/image_language.hpp"
#include "ui/language/language_db.hpp"
#include "ui/language/language_manager.hpp"

namespace game {
namespace {

using namespace LanguageManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Languages : public EngineTest {
protected:
    void BeforeStart() override { RegisterLanguages(); }

    // These rows are the awkward cases: `t_won` uses its placeholders out of order, `t_fox` has a
    // double space and accented letters, `t_half` has no Vietnamese, and `t_lost` names a picture
    // that cannot be found.
    static void AddRows() {
        LanguageDB::DBManager().SetData(
            "INSERT INTO ui VALUES ('t_won', '{1} won {0}', '{1} thắng {0}'), ('t_fox', 'red  fox', 'ít đi ăn'),"
            "('t_half', 'half', NULL)");
        LanguageDB::DBManager().SetData("INSERT INTO sprite_ui VALUES ('t_lost', 'lost', 'lost')");
    }

    template <class T = ElementLanguage>
    T& SpawnLabel(const char* key, const std::function<void(T&)>& wire = [](T&) {}) {
        return Spawn<T>([&](T& element) {
            // A label that still reads `old` shows that its key found nothing.
            element.GetObject().template Add<engine::Label>().SetText("old");
            element.m_key = key;
            wire(element);
        });
    }
};

TEST_F(Languages, TheFirstLookupInstallsTheDefaultAndAChangeIsAnnouncedOnBothDispatchers) {
    EXPECT_EQ(GetTextUI("answer_yes"), "Yes");
    Texts heard;
    RegisterPersistentOnLanguageChanged([&](const std::string& code) { heard.push_back(code); });
    RegisterOnLanguageChanged([&] { heard.push_back(*GetTextUI("answer_yes")); });
    // Registered and removed at once, so `removed` must not turn up in `heard`.
    RemoveOnLanguageChanged(RegisterOnLanguageChanged([&] { heard.push_back("removed"); }));
    ChangeLanguage("vi");
    // The ordinary listener is told first, although the persistent one was registered earlier. It
    // already reads `Có`, so the texts have been switched before the announcement.
    EXPECT_THAT(heard, ElementsAre("Có", "vi"));
    EXPECT_EQ(GetText(LanguageGroup::Language, "vi"), "Tiếng Việt");
}

TEST_F(Languages, ACodeThatIsNoLanguageColumnChangesNothing) {
    ChangeLanguage("vi");
    RegisterOnLanguageChanged([] { ADD_FAILURE(); });
    // A code is used as a column name. `key` is a real column but no language, and the longer
    // strings would alter a query if they were pasted into it. All are refused with the same
    // message, and Vietnamese stays in place.
    for (const std::string code : {"fr", "", "key", "rowid", "'x'", "en FROM name --", "en\" FROM ui; DROP TABLE ui"}) {
        EXPECT_EQ(ThrownBy([&] { ChangeLanguage(code); }), "There is no language \"" + code + '"');
    }
    EXPECT_EQ(CurrentLanguage(), "vi");
    EXPECT_EQ(GetTextUI("answer_no"), "Không");
}

TEST_F(Languages, GapsInTheTablesAreToldApart) {
    AddRows();
    LanguageDB::DBManager().SetData("INSERT INTO conversation VALUES (NULL, 'a', 'b'), ('t_after', 'c', 'd')");
    Install();
    // The row without a key is reported by its index and passed over, and the row after it still
    // loads.
    EXPECT_THAT(TakeErrors(), ElementsAre("Key Text Language null at group: Conversation - index: 0"));
    EXPECT_EQ(GetText(LanguageGroup::Conversation, "t_after"), "c");

    // Parameters are matched by number: {0} is 20 and {1} is Bo, whatever their order in the text.
    EXPECT_EQ(GetTextUI("t_won", {20, "Bo"}), "Bo won 20");
    // {1} has no value here, so the key comes back instead of a half-filled text. With parameters,
    // an absent key comes back as itself too.
    EXPECT_EQ(GetTextUI("t_won", {20}), "t_won");
    EXPECT_EQ(GetTextUI("absent", {}), "absent");
    EXPECT_FALSE(GetSpriteUI("absent") || GetSpriteUI("t_lost"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("t_won"), HasSubstr("absent"), HasSubstr("key: t_lost")));

    ChangeLanguage("vi");
    // An untranslated row gives an empty text, while an absent row gives no value at all.
    EXPECT_EQ(GetTextUI("t_half"), "");
    EXPECT_EQ(GetTextUI("absent"), std::nullopt);
}

TEST_F(Languages, LookupsAreRefusedUntilAnAsynchronousInstallationEnds) {
    const auto installation = InstallAsync();
    // No frame has run since InstallAsync, so the installation is still under way. The lookup is
    // refused instead of starting an installation of its own.
    EXPECT_EQ(ThrownBy([] { GetTextUI("answer_yes"); }), "No language has been loaded yet");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("install async")));
    ASSERT_TRUE(RunUntil([&] { return installation.IsFinished(); }));
    EXPECT_EQ(GetTextUI("answer_yes"), "Yes");
    // Once installed, a repeated call is finished on return and gives the same result.
    EXPECT_EQ(InstallAsync().Result(), installation.Result());
}

TEST_F(Languages, EveryShippedTextIsTranslatedWithTheSamePlaceholders) {
    for (const std::string table : {"ui", "name", "description", "conversation", "language"}) {
        for (const DataRow& row : LanguageDB::DBManager().GetData("SELECT key, en, vi FROM " + table).rows) {
            EXPECT_FALSE(row.Text(1).empty() || row.Text(2).empty()) << row.Text(0);
            // Compares the number of opening braces, so a text with {0} and {1} in English needs
            // two in Vietnamese.
            EXPECT_EQ(std::ranges::count(row.Text(1), '{'), std::ranges::count(row.Text(2), '{')) << row.Text(0);
        }
    }
}

TEST_F(Languages, LabelsAreFormattedRecasedAndFollowTheLanguageAcrossScenes) {
    AddRows();
    // With both flags set each word gets a capital, and with `m_upperCaseFirstChar` alone only the
    // first does. The double space survives in both, and `ít` has to become `Ít`.
    auto& camel = SpawnLabel<ElementLanguage>("t_fox", [](auto& it) { it.m_camel = it.m_upperCaseFirstChar = true; });
    auto& first = SpawnLabel<ElementLanguage>("t_fox", [](auto& it) { it.m_upperCaseFirstChar = true; });
    auto& given =
        SpawnLabel<ElementLanguageStartParameter>("t_won", [](auto& it) { it.m_startParameter = {"a", "b"}; });
    auto& child = SpawnLabel("t_won");
    // A KeyChild is looked up like a text of its own, so it changes language with the label: `No
    // won 3` becomes `Không thắng 3`.
    child.SetParameter(TextParameters{3, KeyChild{"answer_no"}});
    const std::vector<ElementLanguage*> all{&camel, &first, &given, &child, &SpawnLabel("t_half"), &SpawnLabel("none")};
    const auto shown = [&] {
        Texts texts;
        for (const ElementLanguage* element : all) texts.push_back(element->Text());
        return texts;
    };
    for (const ElementLanguage* element : all) element->GetObject().KeepAcrossScenes();

    RunFrames();
    EXPECT_THAT(shown(), ElementsAre("Red  Fox", "Red  fox", "b won a", "No won 3", "half", "old"));
    // The labels outlive their scene and must still hear the language change that follows.
    ChangeScene();
    ChangeLanguage("vi");
    // `t_half` has no Vietnamese, so its label keeps the English text, although a direct lookup
    // would give an empty string.
    EXPECT_THAT(shown(), ElementsAre("Ít Đi Ăn", "Ít đi ăn", "b thắng a", "Không thắng 3", "half", "old"));

    child.AutoUpdateTextAfterChangeProperties = false;
    // With automatic updates off, the change shows only after UpdateText. Without parameters the
    // placeholders stay in the text as written.
    child.SetParameter(std::nullopt);
    EXPECT_EQ(child.Text(), "Không thắng 3");
    child.UpdateText();
    EXPECT_EQ(child.Text(), "{1} thắng {0}");
}

TEST_F(Languages, PicturesFollowTheLanguage) {
    auto& image = Spawn<ImageLanguage>([](ImageLanguage& it) { it.GetObject().Add<engine::Image>(); });
    auto& raw = Spawn<RawImageLanguage>([](RawImageLanguage& it) { it.GetObject().Add<engine::RawImage>(); });
    image.SetKey("flag");
    raw.SetKey("pennants");
    RunFrames();
    // Vietnamese comes first because English is the default, so both steps are real changes.
    for (const std::string code : {"vi", "en"}) {
        ChangeLanguage(code);
        EXPECT_EQ(image.sprite().Path(), "art/language/" + code + "/flag.svg");
        EXPECT_EQ(raw.Texture().Path(), "art/language/" + code + "/pennants.svg");
        EXPECT_NO_THROW((image.sprite().Bounds(), raw.Texture().Bounds()));
    }
    image.SetKey("absent");
    // An unknown key clears the picture without logging an error, whereas a label with an unknown
    // key keeps its old text.
    EXPECT_FALSE(image.sprite());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace game
