// The program's speech engine, espeak-ng with its Spanish voice, on the catalog's own
// phrases: real samples, of a length that fits what was said, and the phonemes the
// engine says for the texts it is given to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <espeak-ng/espeak_ng.h>

#include "data/catalog.h"
#include "speech/espeak_engine.h"
#include "speech/spoken_text.h"
#include "support/temp_dir.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

struct Sound {
    std::vector<std::int16_t> samples;
    int pieces = 0;
    double seconds(int rate) const { return static_cast<double>(samples.size()) / rate; }
    int peak() const {
        int loudest = 0;
        for (const std::int16_t s : samples)
            loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        return loudest;
    }
};

// Listed first, so that a run of the whole program starts the failing engine before the
// working one: espeak-ng can be started only once in a process.
TEST(SpeechEngineStart, MissingVoiceDataIsReportedAsSuch) {
    const testing::TempDir empty;
    EspeakEngine engine(empty.path.string());
    const std::optional<SpeechFailure> failure = engine.start();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, SpeechProblem::voice_missing);
    EXPECT_FALSE(failure->detail.empty());
}

class Synthesis : public ::testing::Test {
  protected:
    // One engine for the suite, for the same reason.
    static void SetUpTestSuite() {
        engine = new EspeakEngine();
        start_failure = engine->start();
        // The engine sets its output up at the first thing said, and phonemes_of speaks
        // to the library directly: whichever case runs first, alone or not, it is set up.
        if (!start_failure)
            say("Hola");
    }
    static void TearDownTestSuite() {
        delete engine;
        engine = nullptr;
    }
    void SetUp() override {
        ASSERT_FALSE(start_failure.has_value()) << start_failure->detail;
        ASSERT_GT(engine->sample_rate(), 0);
    }

    static Sound say(const std::string& text, bool slow = false, int keep_pieces = 1 << 30) {
        Sound sound;
        engine->synthesize(text, slow, [&](std::span<const std::int16_t> piece) {
            sound.samples.insert(sound.samples.end(), piece.begin(), piece.end());
            return ++sound.pieces < keep_pieces;
        });
        return sound;
    }
    static double seconds(const Sound& sound) { return sound.seconds(engine->sample_rate()); }

    // The phonemes the engine says while `synthesize` runs, as its trace writes them,
    // one space between words and clauses alike.
    static std::string traced_phonemes(const std::function<void()>& synthesize) {
        char* trace = nullptr;
        std::size_t size = 0;
        FILE* file = open_memstream(&trace, &size);
        espeak_SetPhonemeTrace(espeakPHONEMES_SHOW, file);
        synthesize();
        espeak_SetPhonemeTrace(0, nullptr);
        std::fclose(file);
        std::istringstream words(trace);
        std::free(trace);
        std::string phonemes;
        for (std::string word; words >> word;)
            phonemes += (phonemes.empty() ? "" : " ") + word;
        return phonemes;
    }
    // What the program's engine says for a card's text.
    static std::string phonemes_said(const std::string& text) {
        return traced_phonemes([&] { say(text); });
    }
    // What the engine says for plain text in `voice`, with none of the program's changes.
    static std::string phonemes_of(const std::string& text, const char* voice = spanish_voice) {
        espeak_ng_SetVoiceByName(voice);
        const std::string phonemes = traced_phonemes([&] {
            espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8, nullptr, nullptr);
        });
        espeak_ng_SetVoiceByName(spanish_voice);
        return phonemes;
    }

    static inline EspeakEngine* engine = nullptr;
    static inline std::optional<SpeechFailure> start_failure;
};

// Loud enough to be heard: the 16-bit range's peak is 32767.
constexpr int audible_peak = 3000;

TEST_F(Synthesis, CatalogPhrasesSoundForAPlausibleTime) {
    const std::vector<Expression> catalog = load_embedded_catalog();
    ASSERT_GE(catalog.size(), 40u);
    for (std::size_t i = 0; i < catalog.size(); i += catalog.size() / 8) {
        const std::string& phrase = catalog[i].spanish;
        const Sound sound = say(phrase);
        EXPECT_GT(sound.peak(), audible_peak) << phrase;
        // Everyday speech: some 30 to 250 ms per written character.
        const double per_character =
            seconds(sound) / static_cast<double>(count_code_points(phrase));
        EXPECT_GT(per_character, 0.03) << phrase;
        EXPECT_LT(per_character, 0.25) << phrase;
    }
}

TEST_F(Synthesis, HolaIsShortAndALongExampleSeveralTimesLonger) {
    const Sound hola = say("Hola");
    EXPECT_GT(hola.peak(), audible_peak);
    EXPECT_GT(seconds(hola), 0.1);
    EXPECT_LT(seconds(hola), 0.8);

    std::string longest;
    for (const Expression& expression : load_embedded_catalog())
        for (const Example& example : expression.examples)
            if (example.spanish.size() > longest.size())
                longest = example.spanish;
    const Sound sentence = say(longest);
    EXPECT_GT(sentence.peak(), audible_peak);
    EXPECT_GT(seconds(sentence), 4 * seconds(hola)) << longest;
    EXPECT_GT(sentence.pieces, hola.pieces) << "a longer text comes in more pieces";
}

TEST_F(Synthesis, SlowSpeechTakesAboutAThirdLonger) {
    const std::string text = "¿Dónde está la estación de tren?";
    const double normal = seconds(say(text));
    const double slow = seconds(say(text, true));
    // At 70 % of the rate the words take 1/0.7 as long; pauses stretch less.
    EXPECT_GT(slow / normal, 1.2);
    EXPECT_LT(slow / normal, 1.6);
    EXPECT_NEAR(seconds(say(text)), normal, 0.05 * normal) << "the rate goes back to normal";
}

TEST_F(Synthesis, RefusingAPieceStopsTheSynthesis) {
    const Sound whole = say("Buenos días, ¿cómo está usted esta mañana?");
    ASSERT_GT(whole.pieces, 3);
    const Sound cut = say("Buenos días, ¿cómo está usted esta mañana?", false, 2);
    EXPECT_EQ(cut.pieces, 2);
    EXPECT_LT(cut.samples.size(), whole.samples.size() / 2);
}

TEST_F(Synthesis, RespelledWordsSoundAsTheirIntendedReading) {
    struct Case {
        std::string text;     // from the catalog
        std::string intended; // how it is said
    } cases[] = {
        {"Me llamo Ximena. — ¿Cómo se escribe?", "Me llamo Jimena. — ¿Cómo se escribe?"},
        {"Soy de Manchester, en Inglaterra.", "Soy de Mánchester, en Inglaterra."},
        {"Hola a todos, me llamo Emma.", "Hola a todos, me llamo Ema."},
    };
    for (const Case& c : cases) {
        const std::string intended = phonemes_of(c.intended);
        ASSERT_NE(phonemes_of(c.text), intended)
            << c.text << ": the engine reads it well by itself";
        EXPECT_EQ(phonemes_said(c.text), intended) << c.text;
    }
}

TEST_F(Synthesis, QuotedEnglishIsSaidInEnglishAndWhatFollowsInSpanish) {
    const std::string said = phonemes_said("¿Cómo se dice «thank you» en español?");
    EXPECT_NE(said.find(phonemes_of("thank you", english_voice)), std::string::npos) << said;
    EXPECT_EQ(said.find(phonemes_of("thank you")), std::string::npos)
        << said << ": read as Spanish";
    EXPECT_TRUE(said.ends_with(phonemes_of("español"))) << said;
    EXPECT_EQ(phonemes_said("Hola"), phonemes_of("Hola")) << "the next text is Spanish again";
}

TEST_F(Synthesis, LabelsAndSlashesAreNotSaidAndMarkupCharactersAreReadAsText) {
    struct Case {
        std::string text;
        std::string read_as; // said the same as this plain text
    } cases[] = {
        {"¿Cómo estás? (informal)", "¿Cómo estás?"},
        {"Encantado / Encantada", "Encantado. Encantada"},
        {"<uno> &amp; tres", "<uno> &amp; tres"}, // neither a tag nor an entity
    };
    for (const Case& c : cases)
        EXPECT_EQ(phonemes_said(c.text), phonemes_of(c.read_as)) << c.text;
}

TEST_F(Synthesis, AlternativesHaveAPauseBetweenThem) {
    // The longest quiet stretch after the first sound: the pause, where there is one.
    const auto longest_pause = [](const Sound& sound) {
        std::size_t longest = 0;
        std::size_t quiet = 0;
        for (const std::int16_t sample : sound.samples) {
            quiet = std::abs(static_cast<int>(sample)) < 200 ? quiet + 1 : 0;
            longest = std::max(longest, quiet);
        }
        return static_cast<double>(longest) / engine->sample_rate();
    };
    EXPECT_GT(longest_pause(say("Encantado / Encantada")), 0.2);
    EXPECT_LT(longest_pause(say("Encantado Encantada")), 0.1);
}

TEST_F(Synthesis, TheFirstSampleIsSoundNotTheEnginesSilenceBeforeIt) {
    for (const std::string text : {"Perdón", "Buenos días", "¿Dónde está la estación de tren?"}) {
        const Sound sound = say(text);
        ASSERT_FALSE(sound.samples.empty()) << text;
        EXPECT_NE(sound.samples.front(), 0) << text;
    }
}

} // namespace
} // namespace dravelo
