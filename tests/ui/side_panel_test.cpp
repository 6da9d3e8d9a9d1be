// The options side panel through real frames: clicks, drags and typing, then the
// state, the files, the sizes and the texts the renderer received.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <imgui_internal.h>

#include "app/factory.h"
#include "app/selection.h"
#include "data/category_names.h"
#include "labels/labels.h"
#include "notes/today.h"
#include "settings/settings_reader.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"
#include "theme/palette.h"
#include "ui/draw_probe.h"
#include "ui/harness.h"
#include "ui/layout_math.h"
#include "ui/side_panel.h"

namespace dravelo {
namespace {

using testing::DrawnGlyph;
using testing::entry;
using testing::glyphs_in;
using testing::Harness;
using testing::read_text;
using testing::spanish_at;
using testing::TempDir;
using testing::text_in;
using testing::without_spaces;

// A1 1, A2 2, B1 3, B2 4; categories Comida 4, Despedidas 1, Slang 2, Transicion 2, Transición 1.
std::vector<Expression> mixed_catalog() {
    // The order here is the catalog order that expected lists are rebuilt in. "Transicion" and
    // "Transición" differ only by the accent and are counted as two categories, so the tests can
    // check that categories are matched exactly.
    return {entry("pan", "bread", Level::A1, "Comida"),
            entry("chao", "bye", Level::A2, "Slang"),
            entry("adiós", "goodbye", Level::A2, "Despedidas"),
            entry("vino", "wine", Level::B1, "Comida"),
            entry("luego", "then", Level::B1, "Transicion"),
            entry("café", "coffee", Level::B1, "Comida"),
            entry("queso", "cheese", Level::B2, "Comida"),
            entry("pronto", "soon", Level::B2, "Transicion"),
            entry("ya", "already", Level::B2, "Transición"),
            entry("bueno", "good", Level::B2, "Slang")};
}

// Every entry is A1, so the A2, B1 and B2 chips count zero and the category section is left out
// (see CategorySectionOnlyWithUpperLevels).
std::vector<Expression> a1_catalog() {
    return {entry("hola", "hello", Level::A1, "Saludos"),
            entry("adiós", "bye", Level::A1, "Despedidas"),
            entry("pan", "bread", Level::A1, "Comida")};
}

// Each test gets a fresh temporary directory, a 1200 by 1000 harness and an app built from
// mixed_catalog that stores its files in that directory. Members are initialised in declaration
// order, so dir must stay above app, whose initialiser reads dir.path.
class SidePanel : public ::testing::Test {
  protected:
    TempDir dir;
    Harness harness{ImVec2(1200, 1000)}; // tall enough that nothing scrolls
    DraveloApp app = create_app(mixed_catalog(), dir.path);

    void SetUp() override {
        frame();
        frame(); // windows exist from the second frame on, so hovering works
    }

    // Replaces the whole app, with fresh state and files in the same directory, then draws one
    // frame so the recorded rectangles describe the new catalog; the windows already exist from
    // SetUp.
    void use(std::vector<Expression> catalog) {
        app = create_app(std::move(catalog), dir.path);
        frame();
    }

    void frame() { harness.frame(app); }

    // Both look up what harness.shell recorded, so they describe only the most recently drawn
    // frame.
    bool shown(const std::string& name) const { return harness.shell.has(name); }
    ImRect rect(const std::string& name) const { return harness.shell.rect(name); }

    // The drawn text comes back without spaces, which is why expectations such as "Allcategories"
    // or without_spaces(...) appear throughout.
    std::string text_of(const std::string& name) const { return text_in(rect(name)); }

    void hover(const std::string& name) {
        // The pointer goes to the centre of the control's last rectangle and a frame is drawn, so
        // the control is hovered before any button goes down.
        ImGui::GetIO().MousePos = rect(name).GetCenter();
        frame();
    }

    // Pointer over the control, a frame with the button down, a frame with it up.
    void click(const std::string& name) {
        hover(name);
        harness.click(app, name);
    }

    void open_dropdown() {
        click("category_dropdown");
        frame(); // a new popup is measured in its first frame and shown in the next
    }

    // After the entry is clicked, one more frame is drawn so the button text and the filtered list
    // are shown as the choice left them.
    void choose_category(const std::string& entry_name) {
        open_dropdown();
        click(entry_name);
        frame();
    }
};

TEST_F(SidePanel, ChipsCountTheWholeCatalogWhateverTheFilters) {
    // Levels, category and search together narrow the filtered list to the single A1 "pan", while
    // the chips must still count the whole catalog.
    app.settings.active_levels = {Level::A1};
    app.selected_category = "Comida";
    app.search_text = "pan";
    apply_filter(app);
    frame();
    const ImRect scroll = rect("options_scroll");
    // Each expected text is the two-character level name followed by its count in mixed_catalog:
    // A1 1, A2 2, B1 3, B2 4.
    const std::pair<Level, std::string> chips[] = {
        {Level::A1, "A11"}, {Level::A2, "A22"}, {Level::B1, "B13"}, {Level::B2, "B24"}};
    float previous_bottom = 0;
    for (const auto& [level, text] : chips) {
        const std::string name = "level_chip_" + std::string(level_name(level));
        const ImRect chip = rect(name);
        EXPECT_EQ(text_in(chip), text) << name;
        EXPECT_EQ(chip.Min.x, scroll.Min.x) << name << " spans the panel";
        EXPECT_EQ(chip.Max.x, scroll.Max.x) << name << " spans the panel";
        // The first chip has nothing above it, so it is compared with itself. Each later chip must
        // start exactly 6 + 3 below the bottom of the chip before it.
        EXPECT_EQ(chip.Min.y, previous_bottom == 0 ? chip.Min.y : previous_bottom + 6 + 3) << name;
        previous_bottom = chip.Max.y;

        const std::vector<DrawnGlyph> glyphs = glyphs_in(chip);
        // Three glyphs: the two letters of the level name, then the single-digit count.
        ASSERT_EQ(glyphs.size(), 3u) << name;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(glyphs[i].font, font(FontStyle::strong, 15)) << name << ": the level name";
            EXPECT_EQ(glyphs[i].color, palette::opaque_accent(palette::level_accent(level)))
                << name;
        }
        EXPECT_EQ(glyphs[2].font, font(FontStyle::regular, 13)) << name << ": the count";
        EXPECT_EQ(glyphs[2].size, 13) << name;
        EXPECT_EQ(glyphs[2].color, palette::text_tertiary) << name;
        // Measured from the centre of the name's last glyph to the pen position of the count.
        EXPECT_GE(glyphs[2].pen.x - glyphs[1].rect.GetCenter().x, 16)
            << name << ": a gap of 8 beyond the spacing";
    }
}

TEST_F(SidePanel, ClickingAChipSwitchesItsLevel) {
    struct Case {
        const char* name;
        std::vector<Level> start;
        Level clicked;
        std::vector<Level> expected;
        bool rebuilds;
    } cases[] = {
        {"the only active level stays on", {Level::A1}, Level::A1, {Level::A1}, false},
        {"switching on keeps the order", {Level::B1}, Level::A2, {Level::A2, Level::B1}, true},
        {"switching on the first level", {Level::B2}, Level::A1, {Level::A1, Level::B2}, true},
        {"switching off",
         {Level::A1, Level::A2, Level::B1, Level::B2},
         Level::A2,
         {Level::A1, Level::B1, Level::B2},
         true},
        {"a doubled level among others goes entirely",
         {Level::A1, Level::B1, Level::B1},
         Level::B1,
         {Level::A1},
         true},
        {"a doubled level alone empties the levels", {Level::B1, Level::B1}, Level::B1, {}, true},
    };
    // The cases run one after another in a single app, so each one first sets its own starting
    // levels and rebuilds the filter.
    for (const Case& c : cases) {
        app.settings.active_levels = c.start;
        apply_filter(app);
        app.filtered.push_back(0); // one too many: kept only when nothing rebuilds the selection
        const std::vector<std::size_t> untouched = app.filtered;
        click("level_chip_" + std::string(level_name(c.clicked)));
        EXPECT_EQ(app.settings.active_levels, c.expected) << c.name;
        // The first case clicks the only active level, which stays on. The selection must then be
        // left alone, extra index included.
        if (!c.rebuilds) {
            EXPECT_EQ(app.filtered, untouched) << c.name;
            continue;
        }
        // The expected list follows catalog order and keeps each entry whose level is still
        // active. For the doubled cases, every copy of B1 goes: {A1, B1, B1} keeps only the A1
        // "pan", and {B1, B1} leaves no levels and no entries.
        std::vector<std::string> expected;
        for (const Expression& e : app.catalog)
            if (std::find(c.expected.begin(), c.expected.end(), e.level) != c.expected.end())
                expected.push_back(e.spanish);
        EXPECT_EQ(spanish_at(app.catalog, app.filtered), expected) << c.name;
        // A rebuild always sends the view back to the first card.
        EXPECT_EQ(app.settings.index, 0u) << c.name;
    }
}

TEST_F(SidePanel, ChipsShowThePointingHandWhileHovered) {
    // Headings and the fullscreen button are not chips, so they keep the arrow. Alternating them
    // with chips checks that the hand goes away again.
    const std::pair<const char*, ImGuiMouseCursor> cases[] = {
        {"level_chip_A1", ImGuiMouseCursor_Hand},
        {"levels_heading", ImGuiMouseCursor_Arrow},
        {"level_chip_B2", ImGuiMouseCursor_Hand},
        {"fullscreen_button", ImGuiMouseCursor_Arrow}};
    for (const auto& [name, cursor] : cases) {
        hover(name);
        // A second frame after hovering, so the cursor read is the one set in a frame where the
        // control was already hovered.
        frame();
        EXPECT_EQ(ImGui::GetMouseCursor(), cursor) << name;
    }
}

TEST_F(SidePanel, CategorySectionOnlyWithUpperLevels) {
    use(a1_catalog());
    EXPECT_FALSE(shown("category_heading"));
    EXPECT_FALSE(shown("category_dropdown"));
    EXPECT_EQ(text_of("level_chip_A1"), "A13");
    for (const char* empty : {"level_chip_A2", "level_chip_B1", "level_chip_B2"})
        EXPECT_EQ(text_of(empty).substr(2), "0") << empty;
    EXPECT_TRUE(shown("auto_scroll_toggle"));

    // Back with upper levels, the section appears between the last chip and the auto-scroll
    // toggle, and the dropdown spans the panel.
    use(mixed_catalog());
    const ImRect heading = rect("category_heading");
    const ImRect dropdown = rect("category_dropdown");
    EXPECT_EQ(text_in(heading), "Category");
    EXPECT_LT(rect("level_chip_B2").Max.y, heading.Min.y);
    EXPECT_LT(heading.Max.y, dropdown.Min.y);
    EXPECT_LT(dropdown.Max.y, rect("auto_scroll_toggle").Min.y);
    EXPECT_EQ(dropdown.GetWidth(), rect("options_scroll").GetWidth());
    EXPECT_EQ(text_in(dropdown), "Allcategories");
}

TEST_F(SidePanel, DropDownEntriesFollowTheInterfaceLanguage) {
    struct Case {
        UILanguage language;
        std::vector<std::pair<std::string, std::string>> entries; // control, text
    } cases[] = {
        {UILanguage::Spanish,
         {{"category_entry_all", "Todas las categorías"},
          {"category_entry_Comida", "Comida (4)"},
          {"category_entry_Despedidas", "Despedidas (1)"},
          {"category_entry_Slang", "Slang (2)"},
          {"category_entry_Transicion", "Transicion (2)"},
          {"category_entry_Transición", "Transición (1)"}}},
        {UILanguage::English,
         {{"category_entry_all", "All categories"},
          {"category_entry_Comida", "Comida · Food (4)"},
          {"category_entry_Despedidas", "Despedidas · Farewells (1)"},
          {"category_entry_Slang", "Slang · Slang (2)"},
          {"category_entry_Transicion", "Transicion · Transition (2)"},
          {"category_entry_Transición", "Transición · Transición (1)"}}},
    };
    for (const Case& c : cases) {
        // A new language shows only from the next frame, so a frame is drawn before the list is
        // opened.
        app.settings.ui_language = c.language;
        frame();
        open_dropdown();
        // Starting from the dropdown's bottom means the first entry must also lie below the
        // button.
        float previous_bottom = rect("category_dropdown").Max.y;
        float width = 0;
        for (const auto& [name, text] : c.entries) {
            const ImRect item = rect(name);
            EXPECT_EQ(text_in(item), without_spaces(text)) << name;
            EXPECT_EQ(item.GetHeight(), 24) << name;
            EXPECT_GT(item.Min.y, previous_bottom) << name << " lies below the one before";
            previous_bottom = item.Max.y;
            // The first entry's width becomes the reference, and every later entry must match it.
            if (width == 0)
                width = item.GetWidth();
            EXPECT_EQ(item.GetWidth(), width) << name << ": entries share the list's width";
            for (const DrawnGlyph& glyph : glyphs_in(item))
                EXPECT_EQ(glyph.size, 13) << name;
        }
        // The open list may be at most 16 narrower than the closed button.
        EXPECT_GE(width, rect("category_dropdown").GetWidth() - 16);
        click("levels_heading"); // a click elsewhere closes the list
        EXPECT_FALSE(shown("category_entry_all"));
    }
}

TEST_F(SidePanel, ChoosingACategoryFiltersAndShowsItAsStored) {
    app.settings.ui_language = UILanguage::English;
    // In English the list shows "Transición · Transición (1)", but the choice stores only the
    // category's own name.
    choose_category("category_entry_Transición");
    EXPECT_EQ(app.selected_category, "Transición");
    // Only "ya" matches. The two "Transicion" entries are left out because the match is exact,
    // accent included.
    EXPECT_EQ(spanish_at(app.catalog, app.filtered), std::vector<std::string>{"ya"});
    EXPECT_FALSE(shown("category_entry_all")) << "the list closes after a choice";
    EXPECT_EQ(text_of("category_dropdown"), "Transición") << "no English name on the button";

    choose_category("category_entry_Slang");
    EXPECT_EQ(app.selected_category, "Slang");
    EXPECT_EQ(spanish_at(app.catalog, app.filtered), (std::vector<std::string>{"chao", "bueno"}));

    choose_category("category_entry_all");
    // "All categories" clears the selection, so every catalog entry is shown again.
    EXPECT_EQ(app.selected_category, std::nullopt);
    EXPECT_EQ(app.filtered.size(), app.catalog.size());
    EXPECT_EQ(text_of("category_dropdown"), "Allcategories");
}

TEST_F(SidePanel, ChoosingTheSameCategoryAgainReturnsToTheFirstCard) {
    choose_category("category_entry_Comida");
    ASSERT_EQ(app.filtered.size(), 4u);
    // The index is moved by hand, so the repeated choice has something to reset.
    app.settings.index = 2;
    choose_category("category_entry_Comida");
    EXPECT_EQ(app.selected_category, "Comida");
    EXPECT_EQ(app.settings.index, 0u);

    choose_category("category_entry_all");
    // With all ten entries listed, an index of 5 lies inside the list, and choosing "All
    // categories" again still brings it back to 0.
    app.settings.index = 5;
    choose_category("category_entry_all");
    EXPECT_EQ(app.settings.index, 0u) << "\"All categories\" rebuilds too";
}

TEST_F(SidePanel, ACategoryOfSwitchedOffLevelsStaysChosenButLeavesTheList) {
    choose_category("category_entry_Transicion"); // B1 and B2 only
    // Both clicks run through the chips, so each switch-off rebuilds the selection with the
    // category kept.
    click("level_chip_B1");
    click("level_chip_B2");
    EXPECT_EQ(app.settings.active_levels, (std::vector<Level>{Level::A1, Level::A2}));
    EXPECT_EQ(app.selected_category, "Transicion");
    // Transicion holds only B1 and B2 entries, so with A1 and A2 left nothing matches.
    EXPECT_TRUE(app.filtered.empty());
    EXPECT_EQ(text_of("category_dropdown"), "Transicion");

    // The list only offers categories with entries in the active levels, counted on those levels
    // alone: Comida keeps only the A1 "pan" and Slang only the A2 "chao".
    open_dropdown();
    EXPECT_FALSE(shown("category_entry_Transicion"));
    EXPECT_EQ(text_of("category_entry_Comida"), without_spaces("Comida · Food (1)"));
    EXPECT_EQ(text_of("category_entry_Slang"), without_spaces("Slang · Slang (1)"));
}

TEST_F(SidePanel, LanguageButtonsSwitchTheTextsFromTheNextFrame) {
    struct Text {
        const char* control;
        const char* english;
        const char* spanish;
    } texts[] = {{"language_heading", "Language", "Idioma"},
                 {"levels_heading", "Levels", "Niveles"},
                 {"category_heading", "Category", "Categoría"},
                 {"transcription_toggle", "Transcription", "Transcripcion"},
                 {"fullscreen_button", "Fullscreen", "Pantalla completa"},
                 {"export_button", "Export notes", "Exportar notas"},
                 // the buttons name each language in itself
                 {"language_spanish", "Espanol", "Espanol"},
                 {"language_english", "English", "English"}};
    // Compares every control against one language, and names the moment in the message when a
    // check fails.
    const auto expect_texts = [&](UILanguage language, const char* when) {
        for (const Text& t : texts)
            EXPECT_EQ(text_of(t.control),
                      without_spaces(language == UILanguage::English ? t.english : t.spanish))
                << t.control << " " << when;
    };
    ASSERT_EQ(app.settings.ui_language, UILanguage::English);
    expect_texts(UILanguage::English, "at start");

    click("language_spanish");
    EXPECT_EQ(app.settings.ui_language, UILanguage::Spanish);
    // The click is handled after its frame has drawn the labels, so that frame still shows
    // English.
    expect_texts(UILanguage::English, "in the frame of the click");
    frame();
    expect_texts(UILanguage::Spanish, "in the next frame");

    click("language_english");
    EXPECT_EQ(app.settings.ui_language, UILanguage::English);
    frame();
    expect_texts(UILanguage::English, "after switching back");
}

TEST_F(SidePanel, CheckBoxesFlipTheirFields) {
    // Pointers to members let one loop flip each Settings field through its own box.
    const std::pair<const char*, bool Settings::*> boxes[] = {
        {"auto_scroll_toggle", &Settings::auto_scroll},
        {"transcription_toggle", &Settings::show_transcription},
        {"translation_toggle", &Settings::show_translation}};
    for (const auto& [name, field] : boxes) {
        const bool before = app.settings.*field;
        // Each box is clicked twice and so ends as it started. The boxes tested later therefore
        // run from the app's starting settings.
        click(name);
        EXPECT_EQ(app.settings.*field, !before) << name;
        click(name);
        EXPECT_EQ(app.settings.*field, before) << name;
    }
    EXPECT_EQ(text_of("auto_scroll_toggle"), "Auto-scroll");
}

TEST_F(SidePanel, SwitchingAutoScrollOnWaitsAWholeInterval) {
    app.settings.auto_scroll_interval = 10;
    // One 30-second frame moves frame_time far past any earlier advance. If switching on did not
    // reset last_auto_advance, the next frame would step at once.
    harness.frame_seconds = 30; // long after any earlier step
    frame();
    harness.frame_seconds = 1.0 / 60.0;
    click("auto_scroll_toggle");
    ASSERT_TRUE(app.settings.auto_scroll);
    // last_auto_advance is set to the frame time of the click's frame, so the interval is counted
    // from the switch.
    const double switched_on = app.last_auto_advance;
    EXPECT_EQ(switched_on, app.frame_time) << "set in the frame of the click";
    // 9.9 seconds is still short of the interval of 10, so the card must not move.
    harness.frame_seconds = 9.9;
    frame();
    EXPECT_EQ(app.settings.index, 0u) << "no jump right after switching on";
    // 9.9 + 0.2 = 10.1 seconds, which passes the interval of 10, so exactly one step happens.
    harness.frame_seconds = 0.2;
    frame();
    EXPECT_EQ(app.settings.index, 1u) << "the first step one interval later";
}

TEST_F(SidePanel, DraggingTheSliderGivesOnlyWholeSteps) {
    const ImRect slider = rect("interval_slider");
    ImGuiIO& io = ImGui::GetIO();
    // The press starts just inside the slider's left end, so the drag belongs to the slider.
    io.MousePos = ImVec2(slider.Min.x + 1, slider.GetCenter().y);
    frame();
    io.MouseDown[0] = true;
    frame();
    std::set<float> seen;
    // The sweep starts 10 left of the slider and ends 10 right of it, in steps of 2, so positions
    // beyond both ends are tried. Every value seen must be a multiple of 5.
    for (float x = slider.Min.x - 10; x <= slider.Max.x + 10; x += 2) {
        io.MousePos.x = x;
        frame();
        const float value = app.settings.auto_scroll_interval;
        EXPECT_EQ(std::fmod(value, 5.0f), 0) << "at x " << x;
        seen.insert(value);
    }
    io.MouseDown[0] = false;
    frame();
    // Every step from 5 to 60 is reached and nothing outside that range is.
    EXPECT_EQ(seen, (std::set<float>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
    // The pointer is released right of the slider, so the value stays at the top step.
    EXPECT_EQ(app.settings.auto_scroll_interval, 60);
    EXPECT_EQ(text_of("interval_field"), "60");
}

TEST_F(SidePanel, TypedIntervalIsClampedAndSnapped) {
    const ImRect slider = rect("interval_slider");
    const ImRect field = rect("interval_field");
    EXPECT_GT(field.Min.x, slider.Max.x) << "the number sits beside the slider";
    EXPECT_EQ(field.GetCenter().y, slider.GetCenter().y);
    struct Case {
        const char* typed;
        float expected;
    } cases[] = {{"75", 60}, {"3", 5}, {"22", 20}, {"-10", 5}, {"40", 40}, {"1000", 60}};
    for (const Case& c : cases) {
        // The click focuses the field, so the characters added next go into it.
        click("interval_field");
        ImGui::GetIO().AddInputCharactersUTF8(c.typed);
        // Checked once while the field still has focus, and again after it loses focus, so both
        // moments must give the clamped, snapped value.
        frame();
        EXPECT_EQ(app.settings.auto_scroll_interval, c.expected) << c.typed;
        click("levels_heading"); // leaves the field
        frame();
        EXPECT_EQ(app.settings.auto_scroll_interval, c.expected) << c.typed;
        // The field then shows the stored value as a whole number, such as "60" for 60.
        EXPECT_EQ(text_of("interval_field"), std::to_string(static_cast<int>(c.expected)))
            << c.typed;
    }
}

TEST_F(SidePanel, FullscreenButtonSwitchesTheLayout) {
    const ImRect button = rect("fullscreen_button");
    EXPECT_EQ(button.GetHeight(), 36);
    EXPECT_EQ(button.GetWidth(), rect("options_scroll").GetWidth());
    click("fullscreen_button");
    EXPECT_TRUE(app.fullscreen);
    // The shell records each fullscreen request it gets. Exactly one request, for true, is
    // expected.
    EXPECT_EQ(harness.shell.fullscreen_requests, std::vector<bool>{true});
    // From the next frame on, the layout has neither the logo nor the options panel.
    frame();
    EXPECT_FALSE(shown("logo"));
    EXPECT_FALSE(shown("options_scroll"));
}

TEST_F(SidePanel, ExportWritesTheFileAndShowsTheMessage) {
    // The export file name includes today's date from today_string, so the expected path is built
    // the same way.
    const std::filesystem::path file = dir / ("notes_export_" + today_string() + ".md");
    struct Case {
        const char* name;
        UILanguage language;
        Notes notes;
        std::optional<std::filesystem::path> base_dir;
        std::string expected_status;
        std::string expected_file_end; // empty: no file
    } cases[] = {
        {"no notes", UILanguage::English, {}, dir.path, "No notes yet", "*No notes yet.*\n"},
        {"one note",
         UILanguage::English,
         {{"pan", "  Con aceite. \n"}, {"nadie", "not in the catalog"}},
         dir.path,
         "Exported 1 notes to " + file.string(),
         "> Con aceite.\n\n---\n\n"},
        {"Spanish",
         UILanguage::Spanish,
         {{"vino", "Tinto."}},
         dir.path,
         "Exportadas 1 notas a " + file.string(),
         "> Tinto.\n\n---\n\n"},
        {"a directory that cannot be written",
         UILanguage::English,
         {{"pan", "x"}},
         dir / "missing",
         "Export failed",
         ""},
        {"no directory: the last message stays",
         UILanguage::English,
         {{"pan", "x"}},
         std::nullopt,
         "Export failed",
         ""},
    };
    // The status line is only drawn after an export has happened.
    EXPECT_FALSE(shown("export_status")) << "no message before the first export";
    const ImRect button = rect("export_button");
    EXPECT_EQ(button.GetHeight(), 28);
    for (const DrawnGlyph& glyph : glyphs_in(button))
        EXPECT_EQ(glyph.size, 12);

    for (const Case& c : cases) {
        // The file is removed before each case, so the existence check only reflects that case's
        // export.
        std::filesystem::remove(file);
        app.settings.ui_language = c.language;
        app.notes = c.notes;
        // With no base directory, the last case expects the "Export failed" of the case before it,
        // because the message stays.
        app.base_dir = c.base_dir;
        frame();
        click("export_button");
        ASSERT_TRUE(app.last_export) << c.name;
        // The status is checked as it is worded for the case's language.
        EXPECT_EQ(export_message(*app.last_export, labels_for(c.language)), c.expected_status)
            << c.name;
        if (c.expected_file_end.empty()) {
            EXPECT_FALSE(std::filesystem::exists(file)) << c.name;
        } else {
            const std::string written = testing::read_text(file);
            EXPECT_TRUE(written.ends_with(c.expected_file_end)) << c.name << ":\n" << written;
        }
        // The status is drawn from the frame after the click.
        frame();
        const ImRect status = rect("export_status");
        EXPECT_EQ(text_in(status), without_spaces(c.expected_status)) << c.name;
        EXPECT_GT(status.Min.y, rect("export_button").Max.y) << c.name;
        // The path in the status is long enough that it must wrap to stay inside the panel.
        EXPECT_LE(status.Max.x, rect("options_scroll").Max.x) << c.name << ": a long path wraps";
        for (const DrawnGlyph& glyph : glyphs_in(status)) {
            EXPECT_EQ(glyph.size, 10) << c.name;
            EXPECT_EQ(glyph.color, palette::text_tertiary) << c.name;
        }
    }
}

// Told at the top of the central area: the foot of the side panel, where the settings
// are changed, is out of sight at the window's usual size.
TEST_F(SidePanel, AFailedSettingsWriteShowsOneMessageWhereTheEyeIsUntilAWriteSucceeds) {
    const std::filesystem::path folder = dir / "settings";
    app.settings_file = saved_file(DataFile{folder / "settings.json", false});
    EXPECT_FALSE(shown("settings_not_saved"));
    click("translation_toggle");
    click("transcription_toggle"); // a second failure: still one message
    // Both toggle clicks try to write settings and fail, but only one message appears.
    frame();
    EXPECT_EQ(text_of("settings_not_saved"),
              without_spaces("Settings not saved: the folder is gone"));
    const ImRect bar = rect("save_bar");
    // The bar starts 24 to the right of the side panel and 24 from the top of the window.
    EXPECT_EQ(bar.Min.x, side_panel_width(ImGui::GetIO().DisplaySize.x) + 24);
    EXPECT_EQ(bar.Min.y, 24) << "the central area's first thing";
    EXPECT_TRUE(bar.Contains(rect("settings_not_saved")));
    EXPECT_LT(rect("card_scroll").Min.y, ImGui::GetIO().DisplaySize.y)
        << "the card still shows below it";
    EXPECT_GT(rect("card_scroll").Min.y, bar.Max.y);
    for (const DrawnGlyph& glyph : glyphs_in(rect("settings_not_saved")))
        EXPECT_EQ(glyph.color, palette::over_limit);
    // The language click is another failed write, and the message follows the new language from
    // the next frame.
    click("language_spanish");
    frame();
    EXPECT_EQ(text_of("settings_not_saved"),
              without_spaces("Ajustes no guardados: la carpeta ya no existe"));

    // With the folder in place, the next settings change is written, and that alone removes the
    // message.
    std::filesystem::create_directory(folder);
    click("translation_toggle");
    frame();
    EXPECT_FALSE(shown("settings_not_saved"));
    // The file on disk must parse back to exactly the settings in memory.
    EXPECT_EQ(parse_settings(read_text(folder / "settings.json")), app.settings);
}

TEST(SidePanelLayout, LogoAboveAScrollAreaOfTheRemainingHeight) {
    TempDir dir;
    // The scroll area starts below the logo (16 + 64 + 3 spacing + 12) and leaves 90 points
    // of the remaining height, but is never less than 80 high.
    struct Case {
        float window_height;
        float expected_height;
    } cases[] = {{1000, 1000 - 16 - 95 - 90}, {300, 300 - 16 - 95 - 90}, {150, 80}};
    for (const Case& c : cases) {
        Harness harness(ImVec2(1200, c.window_height));
        DraveloApp app = create_app(mixed_catalog(), dir.path);
        // Two frames, because windows exist from the second frame on.
        harness.frame(app);
        harness.frame(app);
        const ImRect logo = harness.shell.controls.at("logo");
        const ImRect scroll = harness.shell.controls.at("options_scroll");
        EXPECT_EQ(logo.Min.y, 16) << c.window_height;
        EXPECT_EQ(logo.GetHeight(), 64) << c.window_height;
        // 64 × 572 / 627 ≈ 58.39.
        EXPECT_NEAR(logo.GetWidth(), 64.0f * 572 / 627, 0.01)
            << c.window_height << ": the aspect ratio stays";
        EXPECT_NEAR(logo.GetCenter().x, side_panel_width(1200) / 2, 0.5) << "centred";
        EXPECT_EQ(scroll.Min.y, 95) << c.window_height;
        EXPECT_EQ(scroll.GetHeight(), c.expected_height) << c.window_height;
        // side_scroll_height must agree with the drawn height for the height left below the scroll
        // area's top.
        EXPECT_EQ(scroll.GetHeight(), side_scroll_height(c.window_height - 16 - 95));
        // The scroll area is 32 narrower than the panel.
        EXPECT_EQ(scroll.GetWidth(), side_panel_width(1200) - 32) << c.window_height;
        // The logo must be requested as a picture at the height it is drawn, 64.
        const bool logo_requested = std::any_of(
            harness.shell.pictures.begin(), harness.shell.pictures.end(), [](const auto& picture) {
                return picture.id.find("logo") != std::string::npos && picture.height == 64;
            });
        EXPECT_TRUE(logo_requested) << c.window_height;
    }
}

TEST(SidePanelLayout, ATallPanelScrollsBelowTheLogo) {
    TempDir dir;
    // At a height of 400, the options run past the visible scroll area.
    Harness harness(ImVec2(1200, 400));
    DraveloApp app = create_app(mixed_catalog(), dir.path);
    harness.frame(app);
    harness.frame(app);
    const auto& controls = harness.shell.controls;
    const ImRect logo = controls.at("logo");
    const ImRect scroll = controls.at("options_scroll");
    const float export_top = controls.at("export_button").Min.y;
    EXPECT_GT(export_top, scroll.Max.y) << "the export button starts out of sight";

    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = scroll.GetCenter();
    harness.frame(app);
    // A strong downward wheel movement in one frame. It is set back to 0 straight after, so later
    // frames do not scroll further.
    io.MouseWheel = -20;
    harness.frame(app);
    io.MouseWheel = 0;
    harness.frame(app);
    EXPECT_LE(controls.at("export_button").Max.y, scroll.Max.y) << "scrolled into view";
    EXPECT_LT(controls.at("export_button").Min.y, export_top);
    // Only the content inside options_scroll moves. The logo and the scroll area's own top stay
    // where they were.
    EXPECT_EQ(controls.at("logo").Min.y, logo.Min.y) << "the logo does not scroll";
    EXPECT_EQ(controls.at("options_scroll").Min.y, scroll.Min.y);
}

TEST(SidePanelLayout, AScrollingPanelKeepsItsControlsWideAndItsBarInTheMargin) {
    TempDir dir;
    struct Case {
        float window_height;
        bool scrolls;
    } cases[] = {{400, true}, {1400, false}};
    for (const Case& c : cases) {
        Harness harness(ImVec2(1200, c.window_height));
        DraveloApp app = create_app(mixed_catalog(), dir.path);
        harness.frame(app);
        harness.frame(app);
        const auto& controls = harness.shell.controls;
        const ImRect scroll = controls.at("options_scroll");
        // The fullscreen button fills the scroll area's width whether or not a bar is shown.
        EXPECT_EQ(controls.at("fullscreen_button").GetWidth(), scroll.GetWidth())
            << c.window_height;
        EXPECT_EQ(harness.shell.has("overlay_scroll_thumb"), c.scrolls) << c.window_height;
        if (!c.scrolls)
            continue;
        const ImRect thumb = controls.at("overlay_scroll_thumb");
        // The thumb lies between the scroll area's right edge and the panel's edge, so it never
        // covers a control.
        EXPECT_GT(thumb.Min.x, scroll.Max.x) << "in the margin, not over the controls";
        EXPECT_LT(thumb.Max.x, side_panel_width(1200) - 1) << "inside the panel";
        EXPECT_EQ(thumb.Min.y, scroll.Min.y) << "at the top before scrolling";
        EXPECT_LT(thumb.GetHeight(), scroll.GetHeight()) << "as long as the share in view";

        // Pressing the bar and dragging it to the bottom scrolls the panel to its end.
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = thumb.GetCenter();
        harness.frame(app);
        io.MouseDown[0] = true;
        harness.frame(app);
        // Dragging 50 below the scroll area's bottom pushes the thumb as far as it goes.
        io.MousePos = ImVec2(thumb.GetCenter().x, scroll.Max.y + 50);
        harness.frame(app);
        io.MouseDown[0] = false;
        harness.frame(app);
        // One more frame after the release, so the recorded rectangles show the final scroll
        // position.
        harness.frame(app);
        EXPECT_LE(controls.at("export_button").Max.y, scroll.Max.y) << "scrolled into view";
        EXPECT_NEAR(controls.at("overlay_scroll_thumb").Max.y, scroll.Max.y, 0.5)
            << "the bar at its end";
        EXPECT_EQ(controls.at("fullscreen_button").GetWidth(), scroll.GetWidth())
            << "still as wide";
    }
}

} // namespace
} // namespace dravelo
