// `dravelo --import`: all or nothing, every refused line told, the folder's lock and a
// damaged phrases.json respected.
#include <gtest/gtest.h>

#include "app/phrase_import.h"
#include "files/paths.h"
#include "instance/instance_lock.h"
#include "instance/instance_paths.h"
#include "phrases/phrases_file.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::entry;

// The built-in catalog given to every import; the cases below expect an imported "Hola" to be
// refused as already among the phrases, so lines are checked against these texts as well as
// against phrases.json.
std::vector<Expression> builtin() {
    return {entry("Hola", "Hello"), entry("Gracias", "Thanks")};
}

// Spanish texts in phrases.json, in file order; a missing file gives an empty list, and so does
// one that parse_phrases cannot read, through value_or.
std::vector<std::string> stored(const std::filesystem::path& dir) {
    std::vector<std::string> texts;
    if (!std::filesystem::exists(*phrases_path(dir)))
        return texts;
    const auto phrases = parse_phrases(testing::read_text(*phrases_path(dir)));
    for (const Expression& phrase : phrases.value_or(std::vector<Expression>{}))
        texts.push_back(phrase.spanish);
    return texts;
}

TEST(PhraseImport, AddsAllOrNothingUnlessBadLinesAreSkipped) {
    const std::string three = "Buenas\tGood day\nChao\tBye\nVale\tOK\n";
    const std::string one_bad = "Buenas\tGood day\nSin inglés\t\nHola\tHi\nVale\tOK\n";
    // out_has and err_has hold pieces that must each appear somewhere in out or err, not whole
    // texts.
    struct Case {
        const char* name;
        std::string text;
        bool skip;
        int status;
        std::vector<std::string> stored;
        std::vector<std::string> out_has, err_has;
    } cases[] = {
        {"three good lines",
         three,
         false,
         0,
         {"Mía", "Buenas", "Chao", "Vale"},
         {"Added 3 phrases to ", "\n  Buenas\n  Chao\n  Vale\n"},
         {}},
        {"a refused line stops it",
         one_bad,
         false,
         1,
         {"Mía"},
         {},
         {"rows.tsv:2: no English meaning\n", "rows.tsv:3: already among the phrases\n",
          "2 lines of ", "--skip-bad-lines adds the other 2 phrases"}},
        {"skipped",
         one_bad,
         true,
         0,
         {"Mía", "Buenas", "Vale"},
         {"Added 2 phrases", "Left out 2 lines."},
         {"rows.tsv:2: no English meaning\n"}},
        {"nothing new",
         "Hola\tHi\nMía\tMine\n",
         true,
         1,
         {"Mía"},
         {},
         {"holds no new phrase; nothing was added"}},
        {"empty file", "", false, 1, {"Mía"}, {}, {"holds no new phrase"}},
        {"not text",
         std::string("Buenas\tGood\0day\n", 17),
         true,
         1,
         {"Mía"},
         {},
         {"not a text file"}},
    };
    // A fresh folder for each case, so no case sees what an earlier one stored.
    for (const Case& c : cases) {
        testing::TempDir dir;
        testing::write_text(*phrases_path(dir.path),
                            format_phrases(std::vector{entry("Mía", "Mine")}));
        testing::write_text(dir / "rows.tsv", c.text);
        const CommandLineAnswer answer = import_phrases(
            {.file = dir / "rows.tsv", .skip_bad_lines = c.skip}, dir.path, builtin());
        EXPECT_EQ(answer.exit_status, c.status) << c.name << ": " << answer.err;
        EXPECT_EQ(stored(dir.path), c.stored) << c.name;
        for (const std::string& part : c.out_has)
            EXPECT_NE(answer.out.find(part), std::string::npos) << c.name << ": " << answer.out;
        for (const std::string& part : c.err_has)
            EXPECT_NE(answer.err.find(part), std::string::npos) << c.name << ": " << answer.err;
        // When the import fails, nothing goes to out; every reason is in err.
        if (c.status != 0)
            EXPECT_EQ(answer.out, "") << c.name;
    }
}

// The test takes the folder's lock itself, through the same instance paths, and keeps running in
// scope across the call. The import must then end in status 1 without creating phrases.json.
TEST(PhraseImport, RefusesWhileTheProgramHoldsTheFolder) {
    testing::TempDir dir;
    testing::write_text(dir / "rows.tsv", "Buenas\tGood day\n");
    const LockAttempt running = try_lock_instance(choose_instance_paths(dir.path, nullptr).lock);
    ASSERT_EQ(running.state, LockState::acquired);
    const CommandLineAnswer answer =
        import_phrases({.file = dir / "rows.tsv"}, dir.path, builtin());
    EXPECT_EQ(answer.exit_status, 1);
    EXPECT_NE(answer.err.find("Dravelo is running on "), std::string::npos) << answer.err;
    EXPECT_FALSE(std::filesystem::exists(*phrases_path(dir.path)));
}

// An unreadable phrases.json is set aside under a new name. The import still succeeds, and the new
// file holds only the imported phrase. err names the kept copy, whose contents are unchanged.
TEST(PhraseImport, SetsADamagedPhrasesFileAsideAndSaysSo) {
    testing::TempDir dir;
    testing::write_text(*phrases_path(dir.path), "{ not the phrases");
    testing::write_text(dir / "rows.tsv", "Buenas\tGood day\n");
    const CommandLineAnswer answer =
        import_phrases({.file = dir / "rows.tsv"}, dir.path, builtin());
    EXPECT_EQ(answer.exit_status, 0) << answer.err;
    EXPECT_EQ(stored(dir.path), std::vector<std::string>{"Buenas"});
    // The kept copy's name starts with phrases.json.corrupt- followed by a part the test does not
    // fix, so it is found by scanning the folder.
    std::string kept;
    for (const std::string& name : testing::names_in(dir.path))
        if (name.starts_with("phrases.json.corrupt-"))
            kept = name;
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(testing::read_text(dir / kept), "{ not the phrases");
    EXPECT_NE(answer.err.find("could not be read; it is kept as "), std::string::npos)
        << answer.err;
    EXPECT_NE(answer.err.find(kept), std::string::npos) << answer.err;
}

TEST(PhraseImport, AFileThatCannotBeReadOrNoFolderAddsNothing) {
    testing::TempDir dir;
    CommandLineAnswer answer = import_phrases({.file = dir / "missing.tsv"}, dir.path, builtin());
    EXPECT_EQ(answer.exit_status, 1);
    EXPECT_NE(answer.err.find("missing.tsv: cannot be read; nothing was added"), std::string::npos)
        << answer.err;
    testing::write_text(dir / "rows.tsv", "Buenas\tGood day\n");
    // With no folder given, the import ends in status 1 and nothing is written under dir, even
    // though rows.tsv there can be read.
    answer = import_phrases({.file = dir / "rows.tsv"}, std::nullopt, builtin());
    EXPECT_EQ(answer.exit_status, 1);
    EXPECT_FALSE(std::filesystem::exists(*phrases_path(dir.path)));
}

} // namespace
} // namespace dravelo
