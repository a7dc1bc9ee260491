/*
 * Checks the analytics journal as a file: one JSON object on each line, no line lost between
 * threads or when a full file is set aside, and a single warning when the file cannot be written.
 */
#include "sdk/analytics/journal.hpp"

#include <thread>

#include "engine/platform/files.hpp"
#include "support/engine_test.hpp"
#include "support/scripted_firebase.hpp"

namespace game {
namespace {

using Journal = EngineTest;

TEST_F(Journal, WritesOneObjectALineWhateverTheTextsHold) {
    // The line break and the quote must be escaped, or one event would spread over two lines. The
    // byte \xff is not valid UTF-8 and comes out as the replacement character.
    sdk::Journal::WriteEvent("firebase", "plus_coin", {{"where", "a\n\"b\xff"}, {"amount", 20}, {"time", 0.5}});
    sdk::Journal::WriteEvent("engine", "bare");
    sdk::Journal::WriteProperty("firebase", "coin", "20");
    EXPECT_EQ(engine::Files::Read(DataPath() / "analytics.jsonl"),
              R"({"service":"firebase","event":"plus_coin","params":{"where":"a\n\"b�","amount":20,"time":0.5}}
{"service":"engine","event":"bare","params":{}}
{"service":"firebase","property":"coin","value":"20"}
)");
}

TEST_F(Journal, ThreadsLoseNoLineWhileAFullFileIsSetAside) {
    // 120 lines of over 10,000 bytes make more than 1.2 million, which passes the limit of 1 << 20
    // (1,048,576) once but not twice.
    const std::string value(10'000, 'x');
    {
        constexpr int kThreads = 4;
        // The threads join when this block ends, so both files are complete before they are read.
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&] {
                for (int line = 0; line < 30; ++line) sdk::Journal::WriteProperty("firebase", "p", value);
            });
        }
    }
    const std::string older = engine::Files::Read(DataPath() / sdk::Journal::kOlderFile);
    EXPECT_LE(older.size(), 1 << 20);
    EXPECT_EQ(std::ranges::count(older, '\n') + std::ssize(TakeJournal()), 120);
}

TEST_F(Journal, AFileThatCannotBeWrittenCostsOneWarning) {
    // A directory under the journal's own name makes it impossible to open the file for writing.
    std::filesystem::create_directory(DataPath() / sdk::Journal::kFile);
    sdk::Journal::WriteEvent("firebase", "first");
    sdk::Journal::WriteEvent("firebase", "second");
    EXPECT_THAT(TakeLog(engine::LogLevel::Warning), testing::SizeIs(1));
}

}  // namespace
}  // namespace game
