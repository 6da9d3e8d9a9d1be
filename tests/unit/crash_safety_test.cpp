// Saving survives being killed at any moment: a child process saves over and over
// while the parent kills it with SIGKILL at random instants, and the file on disk
// must always be one whole saved version, never a truncated or mixed one.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "notes/notes_store.h"
#include "phrases/phrases_file.h"
#include "practice/practice_file.h"
#include "settings/settings_writer.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::read_text;
using testing::TempDir;

struct KillRun {
    int kills = 0;
    int saw_first = 0;  // times the file held the first version after a kill
    int saw_second = 0; // ... the second version
    int leftovers = 0;  // temporary files a killed save left behind
};

// Forks savers that alternate `save(0)` and `save(1)` on `name` in `dir`, kills each
// after 0-3 ms (longer where one save takes over 1 ms), and checks the file after
// every kill. The file holds `versions[0]` to begin with. Stops after `kills` kills, however long
// they take: a busy machine makes the run slower, never weaker.
KillRun kill_while_saving(const TempDir& dir, const std::string& name,
                          const std::function<void(int)>& save, const std::string (&versions)[2],
                          int kills) {
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Kills land anywhere from before the first save to a few saves in, however long
    // a save takes here (sanitized builds and slow disks take far longer), so that
    // both versions keep turning up on disk.
    const auto timing_start = std::chrono::steady_clock::now();
    save(1);
    save(0); // back to the first version, as the run expects
    const auto one_save = std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::steady_clock::now() - timing_start) /
                          2;
    long longest_delay_us = std::max<long>(3000, 3 * one_save.count());
    const std::string temporary_prefix = name + ".tmp-";

    KillRun run;
    while (run.kills < kills) {
        // Saves slower than when timed (a machine busy with other tests): the kills
        // spread further until the saver is seen to finish one.
        if (run.kills > 0 && run.kills % 25 == 0 && (run.saw_first == 0 || run.saw_second == 0))
            longest_delay_us *= 2;
        std::uniform_int_distribution<long> delay_us(0, longest_delay_us);
        std::fflush(nullptr); // nothing buffered may be written twice by the child
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "fork failed";
            break;
        }
        if (child == 0) {
            // Bounded, in case the parent is gone; the kill comes long before.
            for (int i = 0; i < 100000; ++i)
                save(i % 2);
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ++run.kills;

        const std::string content = read_text(dir / name);
        if (content == versions[0]) {
            ++run.saw_first;
        } else if (content == versions[1]) {
            ++run.saw_second;
        } else {
            ADD_FAILURE() << name << " after kill " << run.kills << " is neither version ("
                          << content.size() << " bytes)";
            break;
        }

        // Only the file itself and at most the one temporary file of the killed save.
        const std::string own_temporary = temporary_prefix + std::to_string(child) + "-";
        int own = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
            const std::string entry_name = entry.path().filename().string();
            if (entry_name == name)
                continue;
            if (entry_name.starts_with(own_temporary)) {
                ++own;
                continue;
            }
            ADD_FAILURE() << "unexpected file " << entry_name << " after kill " << run.kills;
        }
        EXPECT_LE(own, 1) << "after kill " << run.kills;
        // The next start-up clears what the killed save left, as here before the next round.
        EXPECT_EQ(remove_stale_temporaries(DataFile{dir / name, false}), own)
            << "after kill " << run.kills;
        run.leftovers += own;
        if (::testing::Test::HasFailure())
            break;
    }
    return run;
}

constexpr int kills = 400;

void report(const std::string& name, const KillRun& run) {
    ::testing::Test::RecordProperty(name + "_kills", run.kills);
    ::testing::Test::RecordProperty(name + "_leftover_temporaries", run.leftovers);
    std::printf("%s: %d kills, first version %d times, second %d times, %d temporary files left "
                "behind by killed saves\n",
                name.c_str(), run.kills, run.saw_first, run.saw_second, run.leftovers);
}

// Both versions must have been seen, or the saver never finished a save before
// being killed and the run proved nothing.
void expect_meaningful(const KillRun& run) {
    EXPECT_GT(run.saw_first, 0);
    EXPECT_GT(run.saw_second, 0);
}

TEST(CrashSafety, NotesFileIsAlwaysWholeAfterKill) {
    // The catalog's size in notes, each of 300 characters, differing in every note.
    Notes versions_map[2];
    for (int i = 0; i < 587; ++i) {
        const std::string key = "Expresión " + std::to_string(i);
        versions_map[0][key] = std::string(299, 'a') + "\n";
        versions_map[1][key] = std::string(298, 'b') + "\"\\";
    }
    const std::string versions[2] = {format_notes(versions_map[0]), format_notes(versions_map[1])};

    TempDir dir;
    DataFile file{dir / "comments.json", false};
    save_notes(versions_map[0], file);
    ASSERT_EQ(read_text(dir / "comments.json"), versions[0]);

    const KillRun run = kill_while_saving(
        dir, "comments.json", [&](int v) { save_notes(versions_map[v], file); }, versions, kills);
    report("comments.json", run);
    expect_meaningful(run);
}

TEST(CrashSafety, SettingsFileIsAlwaysWholeAfterKill) {
    Settings second;
    second.ui_language = UILanguage::Spanish;
    second.show_transcription = false;
    second.active_levels = {Level::B2, Level::A1};
    second.auto_scroll = true;
    second.auto_scroll_interval = 37.5f;
    second.index = 586;
    const Settings values[2] = {Settings{}, second};
    const std::string versions[2] = {format_settings(values[0]), format_settings(values[1])};

    TempDir dir;
    DataFile file{dir / "settings.json", false};
    ASSERT_TRUE(replace_data_file(file, versions[0]).written());

    const KillRun run = kill_while_saving(
        dir, "settings.json", [&](int v) { replace_data_file(file, format_settings(values[v])); },
        versions, kills);
    report("settings.json", run);
    expect_meaningful(run);
}

TEST(CrashSafety, PracticeFileIsAlwaysWholeAfterKill) {
    // The catalog's size in cards graded both ways, and three months of 30 grades a
    // day (a file about the size of the notes'); the second version is the first after
    // one more grade, saved as a grade saves it.
    PracticeRecord first;
    constexpr Day start = 20'000;
    for (int i = 0; i < 587; ++i) {
        const CardMemory memory{3.1262 + i / 7.0,        1 + (i % 90) / 10.0, start + i % 90,
                                start + i % 90 + i % 40, 1 + i % 20,          i % 3};
        first.cards["Expresión " + std::to_string(i)] = {memory, memory};
    }
    for (int i = 0; i < 90 * 30; ++i)
        first.log.push_back(
            {start + i / 30, "Expresión " + std::to_string(i % 587),
             i % 2 == 0 ? Direction::spanish_to_english : Direction::english_to_spanish,
             static_cast<Grade>(1 + i % 4), i % 17});
    PracticeRecord second = first;
    CardMemory& graded = *second.cards["Expresión 300"].english_to_spanish;
    graded = {graded.stability * 2.5, graded.difficulty - 0.25, start + 90,
              start + 90 + 12,        graded.reviews + 1,       graded.lapses};
    second.log.push_back(
        {start + 90, "Expresión 300", Direction::english_to_spanish, Grade::good, 7});
    const PracticeRecord values[2] = {first, second};
    const std::string versions[2] = {format_practice(first), format_practice(second)};

    TempDir dir;
    DataFile file{dir / "practice.json", false};
    ASSERT_TRUE(save_practice(first, file).written());
    ASSERT_EQ(read_text(dir / "practice.json"), versions[0]);

    const KillRun run = kill_while_saving(
        dir, "practice.json", [&](int v) { save_practice(values[v], file); }, versions, kills);
    report("practice.json", run);
    expect_meaningful(run);
}

TEST(CrashSafety, PhrasesFileIsAlwaysWholeAfterKill) {
    // A learner's 500 phrases with their examples; the second version is the first
    // with one phrase changed and one added, as the screens save them.
    std::vector<Expression> first;
    for (int i = 0; i < 500; ++i) {
        const std::string n = std::to_string(i);
        first.push_back(
            {"Mi frase número " + n,
             "mi 'frase 'numero " + n,
             "My phrase number " + n,
             i % 3 == 0 ? "Mis frases" : "Viajes",
             {{"Esta es \"mi frase\" número " + n + ".", "This is my phrase " + n + "."},
              {"Otra línea,\ny otra más.", "Another line,\nand one more."}},
             all_levels[static_cast<std::size_t>(i) % all_levels.size()]});
    }
    std::vector<Expression> second = first;
    second[250].english = "My phrase, corrected";
    second.push_back(
        {"¿Dónde está la estación?", "", "Where is the station?", "Viajes", {}, Level::A2});
    const std::vector<Expression> values[2] = {first, second};
    const std::string versions[2] = {format_phrases(first), format_phrases(second)};

    TempDir dir;
    DataFile file{dir / "phrases.json", false};
    ASSERT_TRUE(replace_data_file(file, versions[0]).written());

    const KillRun run = kill_while_saving(
        dir, "phrases.json", [&](int v) { replace_data_file(file, format_phrases(values[v])); },
        versions, kills);
    report("phrases.json", run);
    expect_meaningful(run);
}

} // namespace
} // namespace dravelo
