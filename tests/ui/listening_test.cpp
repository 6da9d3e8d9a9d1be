// Listening through real frames: the key P, the speaker buttons beside the phrase and
// the examples, Read aloud, what a change of card stops, the two options and their
// file, and the look of the buttons when speech cannot work.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/factory.h"
#include "app/frame_rules.h"
#include "app/selection.h"
#include "settings/speech_options_file.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

using testing::drawn_glyphs;
using testing::drawn_vertices;
using testing::numbers;
using testing::read_text;
using testing::Screen;
using testing::text_of;
using testing::without_spaces;

// Tall enough that the whole card and the whole side panel show without scrolling.
constexpr float tall = 1100;

// Builds one frame's input with P, the right arrow and S held as given. The tests use
// pressing(true) for P alone, pressing(true, true) for P with a move, and pressing(false, false,
// true) for S, which they use to shuffle.
FrameInput pressing(bool p, bool right = false, bool s = false) {
    FrameInput input;
    input.keys.p = p;
    input.keys.right = right;
    input.keys.s = s;
    return input;
}

// Drops the slow flag of each request, so an expectation can compare only the spoken words, in
// order.
std::vector<std::string> texts(const std::vector<SpeechRequest>& requests) {
    std::vector<std::string> heard;
    for (const SpeechRequest& request : requests)
        heard.push_back(request.text);
    return heard;
}

// The text of the tooltip the last frame drew, if any.
std::string tooltip_text() {
    // Keeps only the glyphs drawn in windows whose names start with "##Tooltip". When no tooltip
    // was drawn, the result is the text of an empty list.
    std::vector<testing::DrawnGlyph> glyphs = drawn_glyphs();
    std::erase_if(glyphs,
                  [](const testing::DrawnGlyph& g) { return !g.window.starts_with("##Tooltip"); });
    return text_of(glyphs);
}

// The opacity the speaker picture of a button was drawn with: the alpha of the image's
// corners, which carry the whole texture's coordinates.
std::vector<unsigned> picture_alphas(const ImRect& button) {
    // A vertex whose uv is (0,0) or (1,1) and which lies inside the button is a corner of the
    // speaker image. No such vertex gives an empty list, which is why callers assert the list is
    // non-empty before they check the alphas.
    std::vector<unsigned> alphas;
    for (const testing::DrawnVertex& v : drawn_vertices())
        if (button.Contains(v.pos) &&
            ((v.uv.x == 0 && v.uv.y == 0) || (v.uv.x == 1 && v.uv.y == 1)))
            alphas.push_back(testing::alpha_of(v.col));
    return alphas;
}

void hover(Screen& screen, const std::string& name) {
    // Puts the mouse on the control's centre, then runs two frames for the reason given on the
    // second one.
    ImGui::GetIO().MousePos = screen.control(name).GetCenter();
    screen.frame();
    screen.frame(); // a tooltip is measured in its first frame and shown in the next
}

TEST(ListeningKey, PSpeaksTheShownCardOncePerFrameUnlessAFieldIsTypedIn) {
    Screen screen(1200, tall);
    // Speech is observed through the harness's fake: heard is a reference into it, so it keeps
    // growing across frames, and each check looks at what the latest frame added.
    std::vector<SpeechRequest>& heard = screen.harness.speech.heard;
    screen.frame(pressing(true));
    EXPECT_EQ(heard, (std::vector<SpeechRequest>{{"uno", false}}));

    // P and the right arrow arrive in the same frame, yet only "dos" is added. So P speaks the
    // card the move brought, not "uno", and speaks it just once.
    screen.frame(pressing(true, true)); // with a move: the card the move brought, once
    EXPECT_EQ(texts(heard), (std::vector<std::string>{"uno", "dos"}));

    // The slow option is set directly on the app, with no click. The next request carries it as
    // its second field, true.
    screen.app.speech_options.slow_speech = true;
    screen.frame(pressing(true));
    EXPECT_EQ(heard.back(), (SpeechRequest{"dos", true}));

    // While the search field holds the keyboard, P is typed into the search as a letter, so the
    // count of requests must not change.
    screen.click("search_field"); // typing there: P is a letter of the search
    const std::size_t before = heard.size();
    screen.frame(pressing(true));
    EXPECT_EQ(heard.size(), before);

    // Releasing the field and running one empty frame makes P a key again before the filter
    // empties the list.
    ImGui::ClearActiveID();
    screen.frame();
    // The search "nada" with apply_filter leaves no card, so P has nothing to speak even though no
    // field is active.
    screen.app.search_text = "nada";
    apply_filter(screen.app);
    screen.frame(pressing(true));
    EXPECT_EQ(heard.size(), before) << "no card, nothing to hear";
}

// Runs once per layout, normal and full screen, with the same expectations, because each layout
// places its own speaker buttons.
TEST(SpeakerButtons, AskForThePhraseAndEachExampleInBothLayouts) {
    for (const bool fullscreen : {false, true}) {
        std::vector<Expression> catalog = numbers();
        // Two examples let the test click the second before the first. The order heard, "Solo
        // uno." then "Uno más.", shows that each button speaks its own sentence and not simply the
        // next one.
        catalog[0].examples = {{"Uno más.", "One more."}, {"Solo uno.", "Only one."}};
        Screen screen(1200, tall, catalog, fullscreen);
        screen.click("phrase_speaker");
        screen.click("example_speaker_2");
        screen.click("example_speaker_1");
        EXPECT_EQ(texts(screen.harness.speech.heard),
                  (std::vector<std::string>{"uno", "Solo uno.", "Uno más."}))
            << (fullscreen ? "full screen" : "normal");
        // The settings index stays at 0, so the press and release on a speaker are not taken for a
        // drag that moves to another card.
        EXPECT_EQ(screen.app.settings.index, 0u) << "a click on a speaker is no drag";
    }
}

// Mixes short and long phrases with wide, narrow and full-screen screens. The long phrase and the
// long example wrap on the narrow ones, which is where overlap would show.
TEST(SpeakerButtons, SitBesideTheirTextsWithoutOverlapAtEverySize) {
    const std::string long_phrase =
        "¿Me podría decir dónde está la parada del autobús más cercana?";
    struct Case {
        const char* name;
        float width, height;
        bool fullscreen;
        std::string phrase;
    } cases[] = {
        {"wide, short phrase", 1200, 800, false, "uno"},
        {"wide, long phrase", 1200, 800, false, long_phrase},
        {"narrow, long phrase", 640, 480, false, long_phrase},
        {"full screen, long phrase", 1200, 800, true, long_phrase},
        {"full screen narrow, long phrase", 640, 480, true, long_phrase},
    };
    for (const Case& c : cases) {
        std::vector<Expression> catalog = numbers();
        catalog[0].spanish = c.phrase;
        catalog[0].examples = {
            {"Una frase de ejemplo bastante larga para que ocupe varias líneas en "
             "la tarjeta estrecha.",
             "An example."}};
        Screen screen(c.width, c.height, catalog, c.fullscreen);
        const ImRect scroll = screen.control("card_scroll");
        const ImRect phrase = screen.control("card_phrase");
        const ImRect speaker = screen.control("phrase_speaker");
        // The phrase speaker is always a 36-point square, whatever the size of the screen.
        EXPECT_EQ(speaker.GetWidth(), 36) << c.name;
        EXPECT_EQ(speaker.GetHeight(), 36) << c.name;
        // There must be at least 9.5 points of gap to the right of the phrase's rectangle, and the
        // button must not pass the scroll area's right edge beyond half a point of rounding.
        EXPECT_GE(speaker.Min.x, phrase.Max.x + 9.5f) << c.name;
        EXPECT_LE(speaker.Max.x, scroll.Max.x + 0.5f) << c.name;
        // Centred on the phrase's first line of 52-point type, whole points.
        const float first_line_centre =
            phrase.Min.y + text_size("A", text_styles::card_phrase).y / 2;
        EXPECT_NEAR(speaker.GetCenter().y, first_line_centre, 1) << c.name;
        for (const testing::DrawnGlyph& glyph : drawn_glyphs()) {
            // Only the phrase is drawn at size 52, so these are exactly the phrase's glyphs.
            if (glyph.size == 52) {
                EXPECT_FALSE(glyph.rect.Overlaps(speaker))
                    << c.name << ": the phrase runs into its button";
            }
        }
        // The drawn text, without spaces, must be the whole phrase. This shows that leaving room
        // for the button clipped nothing.
        EXPECT_EQ(testing::text_in(phrase), without_spaces(c.phrase))
            << c.name << ": the whole phrase";

        const ImRect example = screen.control("example_speaker_1");
        // Example speakers are narrower than the phrase speaker: 26 points wide instead of 36.
        EXPECT_EQ(example.GetWidth(), 26) << c.name;
        EXPECT_LE(example.Max.x, scroll.Max.x + 0.5f) << c.name;
        for (const testing::DrawnVertex& v : drawn_vertices()) {
            // Vertices filled with box_fill in windows whose names start with "central" belong to
            // the example box. None of them may fall inside the example's button.
            if (v.col == palette::box_fill && v.window.starts_with("central")) {
                EXPECT_FALSE(example.Contains(v.pos))
                    << c.name << ": the button lies outside the example box";
            }
        }
        for (const testing::DrawnGlyph& glyph : drawn_glyphs()) {
            // Example sentences are drawn at size 20, so these glyphs are the sentence beside the
            // button.
            if (glyph.size == 20) {
                EXPECT_FALSE(glyph.rect.Overlaps(example))
                    << c.name << ": the sentence runs into its button";
            }
        }
    }
}

// The phrase button's tooltip names the key P in both languages. The example button's tooltip has
// no key, because P speaks only the card.
TEST(SpeakerButtons, TooltipsNameTheKeyInEitherLanguage) {
    Screen screen(1200, tall);
    hover(screen, "phrase_speaker");
    EXPECT_EQ(tooltip_text(), without_spaces("Listen (P)"));
    screen.app.settings.ui_language = UILanguage::Spanish;
    hover(screen, "phrase_speaker");
    EXPECT_EQ(tooltip_text(), without_spaces("Escuchar (P)"));
    hover(screen, "example_speaker_1");
    EXPECT_EQ(tooltip_text(), "Escuchar");
}

TEST(SpeakerButtons, WhenSpeechFailsTheyDimSayWhyAndNothingAsksToHear) {
    struct Case {
        SpeechProblem problem;
        UILanguage language;
        const char* tooltip;
    } cases[] = {
        {SpeechProblem::no_audio_device, UILanguage::English,
         "Speech unavailable: no audio device"},
        {SpeechProblem::voice_missing, UILanguage::Spanish,
         "Voz no disponible: faltan los datos de la voz española"},
        {SpeechProblem::engine_failed, UILanguage::English,
         "Speech unavailable: the speech engine did not start"},
    };
    for (const Case& c : cases) {
        Screen screen(1200, tall);
        // Read aloud is on, so the move at the end would be spoken if speech worked. That makes
        // the empty list at the end meaningful.
        screen.app.speech_options.read_aloud = true;
        screen.app.settings.ui_language = c.language;
        screen.frame();
        // The first frame runs before any failure, which sets the full-strength baseline the
        // dimming is compared with.
        for (const unsigned alpha : picture_alphas(screen.control("phrase_speaker")))
            EXPECT_EQ(alpha, 255u) << c.tooltip << ": at full strength while speech works";

        // The failure is set on the fake only now, and the next frame must pick it up and dim the
        // picture.
        screen.harness.speech.failure = c.problem;
        screen.frame();
        const std::vector<unsigned> dimmed = picture_alphas(screen.control("phrase_speaker"));
        ASSERT_FALSE(dimmed.empty()) << c.tooltip;
        for (const unsigned alpha : dimmed)
            EXPECT_NEAR(alpha, ImGui::GetStyle().DisabledAlpha * 255, 2) << c.tooltip;
        hover(screen, "phrase_speaker");
        EXPECT_EQ(tooltip_text(), without_spaces(c.tooltip));

        // Both buttons, P, and a move with Read aloud on are all tried. Not one of them may add a
        // request.
        screen.click("phrase_speaker");
        screen.click("example_speaker_1");
        screen.frame(pressing(true, true)); // P, and a move that Read aloud would speak
        EXPECT_TRUE(screen.harness.speech.heard.empty()) << c.tooltip;
        // Index 1 shows the move itself still went through, so only speech is switched off.
        EXPECT_EQ(screen.app.settings.index, 1u) << c.tooltip << ": everything else works on";
    }
}

// The failure is set before create_app, so the check made at start-up already knows. The very
// first frame draws both buttons dimmed, with no frame that could be clicked at full strength.
TEST(SpeakerButtons, DimmedFromTheFirstFrameWhenTheCheckFoundSpeechCannotWork) {
    testing::TempDir dir;
    testing::Harness harness(ImVec2(1200, tall));
    harness.speech.failure = SpeechProblem::no_audio_device;
    DraveloApp app = create_app(numbers(), dir.path);
    harness.frame(app);
    for (const char* name : {"phrase_speaker", "example_speaker_1"}) {
        const std::vector<unsigned> alphas = picture_alphas(harness.shell.rect(name));
        ASSERT_FALSE(alphas.empty()) << name;
        for (const unsigned alpha : alphas)
            EXPECT_NEAR(alpha, ImGui::GetStyle().DisabledAlpha * 255, 2) << name;
    }
    // The mouse goes on the button, then two frames run, the same way hover does, before the
    // tooltip is read.
    ImGui::GetIO().MousePos = harness.shell.rect("phrase_speaker").GetCenter();
    harness.frame(app);
    harness.frame(app);
    EXPECT_EQ(tooltip_text(), without_spaces("Speech unavailable: no audio device"));
}

TEST(CardChange, AnyChangeOfTheCardShownStopsWhatIsHeard) {
    // A drag frame holds the pointer down and moves it by dx. A separate frame that releases it
    // finishes the gesture.
    const auto dragging = [](float dx) {
        FrameInput input;
        input.pointer_held = true;
        input.pointer_dx = dx;
        return input;
    };
    FrameInput released;
    released.pointer_released = true;
    struct Case {
        const char* name;
        std::function<void(Screen&)> change;
    } cases[] = {
        {"arrow key", [](Screen& s) { s.frame(pressing(false, true)); }},
        {"previous button", [](Screen& s) { s.click("previous_button"); }},
        {"next button", [](Screen& s) { s.click("next_button"); }},
        {"drag",
         [&](Screen& s) {
             // A drag of twice drag_threshold to the left is well past the threshold, and the
             // release that follows makes it a change of card.
             s.frame(dragging(-2 * drag_threshold));
             s.frame(released);
         }},
        {"automatic advance",
         [](Screen& s) {
             // A step is forced by starting the interval now and then running one frame that lasts
             // the whole 5-second interval. Afterwards, automatic advance is switched off and the
             // frame length reset, so that later frames cannot step again.
             s.app.settings.auto_scroll = true;
             s.app.settings.auto_scroll_interval = 5;
             s.app.last_auto_advance = s.harness.time;
             s.harness.frame_seconds = 5;
             s.frame();
             s.app.settings.auto_scroll = false;
             s.harness.frame_seconds = 1.0 / 60;
         }},
        // A shuffle may leave the same card first, and then nothing stops.
        {"shuffle",
         [](Screen& s) {
             // S is pressed until the first card differs from the one before, at most 100 times,
             // because a shuffle may leave the same card first.
             const std::string before = browse_card(s.app)->spanish;
             for (int i = 0; i < 100 && browse_card(s.app)->spanish == before; ++i)
                 s.frame(pressing(false, false, true));
         }},
        {"search typed", [](Screen& s) { s.type_search("o"); }},
        {"level left out", [](Screen& s) { s.click("level_chip_B1"); }},
    };
    for (const Case& c : cases) {
        Screen screen(1200, tall);
        // Starts from "tres", so leaving level B1 out removes the card on show, and every case can
        // check that the card changed.
        screen.app.settings.index = 2; // "tres", at B1
        screen.frame();
        screen.frame(pressing(true));
        testing::FakeSpeech& speech = screen.harness.speech;
        // The stop count is reset after P, so that only stops caused by the change are counted.
        speech.stops = 0;
        ASSERT_EQ(texts(speech.heard), std::vector<std::string>{"tres"}) << c.name;

        c.change(screen);
        EXPECT_NE(browse_card(screen.app)->spanish, "tres") << c.name;
        EXPECT_EQ(speech.stops, 1) << c.name;
        EXPECT_EQ(speech.heard.size(), 1u) << c.name << ": Read aloud is off";
        // Two more frames must add no stop, so each change stops speech once, not once in every
        // frame.
        screen.frame();
        screen.frame();
        EXPECT_EQ(speech.stops, 1) << c.name << ": once";
    }
}

// Speaks, then changes things that leave "uno" on show. None of them may stop the sound.
TEST(CardChange, WhatKeepsTheCardLetsItsSoundPlayOn) {
    Screen screen(1200, tall);
    testing::FakeSpeech& speech = screen.harness.speech;
    screen.frame(pressing(true));
    screen.click("example_speaker_1");
    screen.click("slow_speech_toggle");
    // "un" still matches "uno", so the card shown is the same and speech goes on.
    screen.type_search("un"); // "uno" stays first
    screen.frame();
    EXPECT_EQ(texts(speech.heard), (std::vector<std::string>{"uno", "Ejemplo."}));
    EXPECT_EQ(speech.stops, 0);

    // The characters go into the still-active search field. "unzz" matches no card, and losing the
    // card is a change that stops speech.
    ImGui::GetIO().AddInputCharactersUTF8("zz"); // "unzz": no card left
    screen.frame();
    ASSERT_TRUE(screen.app.filtered.empty());
    EXPECT_EQ(speech.stops, 1);
}

TEST(ReadAloud, EveryCardChangeSpeaksTheNewPhraseWhileOn) {
    Screen screen(1200, tall);
    std::vector<SpeechRequest>& heard = screen.harness.speech.heard;
    // Read aloud starts off, so a move alone adds nothing.
    screen.frame(pressing(false, true));
    EXPECT_TRUE(heard.empty()) << "off: moves are silent";

    screen.click("read_aloud_toggle");
    ASSERT_TRUE(screen.app.speech_options.read_aloud);
    // The key move speaks within the same frame. A button click is spoken a frame later, which is
    // why an empty frame follows before "cuatro" is checked.
    screen.frame(pressing(false, true)); // by key
    screen.click("next_button");         // by button: heard in the frame after the click
    screen.frame();
    EXPECT_EQ(texts(heard), (std::vector<std::string>{"tres", "cuatro"}));

    screen.app.settings.auto_scroll = true;
    screen.app.settings.auto_scroll_interval = 5;
    screen.app.last_auto_advance = screen.harness.time;
    // One frame as long as the interval makes the automatic step due, and it speaks "cinco".
    screen.harness.frame_seconds = 5;
    screen.frame(); // the automatic step
    EXPECT_EQ(texts(heard), (std::vector<std::string>{"tres", "cuatro", "cinco"}));
    screen.harness.frame_seconds = 1.0 / 60;

    // The shuffle counts as a change, so the new first card is spoken.
    screen.frame(pressing(false, false, true)); // a shuffle shows another first card
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard.back().text, browse_card(screen.app)->spanish);

    // Two more frames without a change must add nothing.
    screen.frame();
    screen.frame();
    EXPECT_EQ(heard.size(), 4u) << "no card change, nothing more";
}

TEST(SpeechOptions, CheckBoxesFlipThemAndTheirFileIsWrittenOnlyOnChange) {
    Screen screen(1200, tall);
    // Until an option changes, no speech.json is written.
    EXPECT_FALSE(std::filesystem::exists(screen.dir / "speech.json"))
        << "untouched options leave no file";
    // A copy of settings.json is kept to prove later that the speech options never touch it.
    const std::string settings = read_text(screen.dir / "settings.json");

    screen.click("slow_speech_toggle");
    // The file holds exactly what format_speech_options writes for these options.
    EXPECT_EQ(read_text(screen.dir / "speech.json"),
              format_speech_options({.slow_speech = true, .read_aloud = false}));
    screen.click("read_aloud_toggle");
    // The check goes through parse_speech_options, so it tests the values read back and not the
    // exact text.
    EXPECT_EQ(parse_speech_options(read_text(screen.dir / "speech.json")),
              (SpeechOptions{true, true}));
    EXPECT_EQ(read_text(screen.dir / "settings.json"), settings) << "settings.json keeps its keys";

    // The labels follow the interface language. They are compared without spaces.
    screen.app.settings.ui_language = UILanguage::Spanish;
    screen.frame();
    EXPECT_EQ(without_spaces(testing::text_in(screen.control("slow_speech_toggle"))), "Hablalenta");
    EXPECT_EQ(without_spaces(testing::text_in(screen.control("read_aloud_toggle"))),
              "Leerenvozalta");

    // A new run starts with them.
    DataFile file{screen.dir / "speech.json", false};
    // A fresh read of the file returns both options on, as a new run would start.
    EXPECT_EQ(read_speech_options(file), (SpeechOptions{true, true}));
}

TEST(SpeechOptions, AFailedWriteShowsUntilAWriteSucceeds) {
    Screen screen(1200, tall);
    // The folder is never created, so the first write fails.
    const std::filesystem::path folder = screen.dir / "gone";
    screen.app.speech_options_file = saved_file(DataFile{folder / "speech.json", false});
    screen.click("slow_speech_toggle");
    screen.frame();
    // The failed write must show its message after the next frame.
    ASSERT_TRUE(screen.has("speech_options_not_saved"));
    EXPECT_EQ(testing::text_in(screen.control("speech_options_not_saved")),
              without_spaces("Speech options not saved: the folder is gone"));
    // The message lies inside save_bar.
    EXPECT_TRUE(screen.control("save_bar").Contains(screen.control("speech_options_not_saved")))
        << "at the top of the central area, not below the options";

    // Once the folder exists, toggling again writes at last. Slow speech goes back to off, so the
    // saved file equals default options and the message goes away.
    std::filesystem::create_directory(folder);
    screen.click("slow_speech_toggle");
    screen.frame();
    EXPECT_FALSE(screen.has("speech_options_not_saved"));
    EXPECT_EQ(parse_speech_options(read_text(folder / "speech.json")), SpeechOptions{});
}

} // namespace
} // namespace dravelo
