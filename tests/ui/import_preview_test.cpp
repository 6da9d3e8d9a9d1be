// The preview of rows to import through real frames: opened by a paste or a dropped
// file, its texts in both languages, its buttons, and a long list of refused lines.
#include <gtest/gtest.h>

#include <string>

#include "app/own_phrases.h"
#include "files/paths.h"
#include "ui/screen.h"

namespace dravelo {
namespace {

using testing::Screen;
using testing::text_in;
using testing::without_spaces;

// Tall enough that the side panel's foot is in sight without scrolling.
struct ImportPreviewScreen : ::testing::Test {
    Screen screen{1200, 1600};

    // One more frame after the click: the shell keeps only the last frame's controls, and this
    // frame is drawn after the paste was handled, so the preview's controls are among them.
    void paste(const char* clipboard) {
        ImGui::SetClipboardText(clipboard);
        screen.click("paste_rows_button");
        screen.frame();
    }

    // The texts read back carry no spaces, which is why the expectations pass through
    // without_spaces.
    std::string text_of(const char* control) const { return text_in(screen.control(control)); }
};

TEST_F(ImportPreviewScreen, APasteShowsWhatWillBeAddedAndAddsIt) {
    paste("uno\tone\nBuenas\tGood day\nSin inglés\t\nChao\tBye\n");
    ASSERT_TRUE(screen.has("import_add_button"));
    EXPECT_EQ(text_of("import_source"), without_spaces("From the clipboard"));
    EXPECT_EQ(text_of("import_summary"), without_spaces("2 phrases will be added."));
    EXPECT_EQ(text_of("import_add_button"), without_spaces("Add 2 phrases"));
    EXPECT_EQ(text_of("import_refused_count"), without_spaces("2 lines cannot be added:"));
    EXPECT_EQ(text_of("import_refused_lines"), without_spaces("Line 1: already among the phrases"
                                                              "Line 3: no English meaning"));
    EXPECT_FALSE(screen.has("card")) << "the preview takes the central area";
    EXPECT_TRUE(own_phrases(screen.app).empty());

    screen.click("import_add_button");
    EXPECT_FALSE(screen.app.import_preview);
    ASSERT_EQ(own_phrases(screen.app).size(), 2u);
    EXPECT_EQ(own_phrases(screen.app)[1].spanish, "Chao");
}

TEST_F(ImportPreviewScreen, CancelAddsNothingAndAnEmptyClipboardIsSaidSo) {
    paste("Buenas\tGood day\n");
    // Cancel closes the preview just as Add does, yet no phrase of one's own is added.
    screen.click("import_cancel_button");
    EXPECT_FALSE(screen.app.import_preview);
    EXPECT_TRUE(own_phrases(screen.app).empty());

    paste("");
    // With no text to read, no preview opens, and the reason is told under the paste button
    // instead.
    EXPECT_FALSE(screen.has("import_title"));
    EXPECT_EQ(text_of("paste_rows_status"), without_spaces("The clipboard holds no text."));
}

TEST_F(ImportPreviewScreen, SpanishTextsAndNoAddButtonWhenNothingIsNew) {
    screen.app.settings.ui_language = UILanguage::Spanish;
    // Both rows are already among the phrases, so nothing is new: the Add button is not drawn and
    // only Cancel remains.
    paste("uno\tone\ndos\ttwo\n");
    EXPECT_EQ(text_of("import_summary"), without_spaces("No hay ninguna frase nueva que añadir."));
    EXPECT_FALSE(screen.has("import_add_button"));
    EXPECT_EQ(text_of("import_cancel_button"), "Cancelar");
    EXPECT_EQ(text_of("import_refused_lines"),
              without_spaces("Línea 1: ya está entre las frasesLínea 2: ya está entre las frases"));
}

TEST_F(ImportPreviewScreen, ADroppedFileIsPreviewedOrItsRefusalTold) {
    testing::write_text(screen.dir / "rows.tsv", "Buenas\tGood day\n");
    // The explicit length 6 keeps the two NUL bytes that building a string from the literal alone
    // would stop at.
    testing::write_text(screen.dir / "picture.png", std::string("\x89PNG\0\0", 6));
    FrameInput dropped;
    dropped.dropped_file = screen.dir / "rows.tsv";
    screen.frame(dropped);
    EXPECT_EQ(text_of("import_source"), without_spaces("From the file rows.tsv"));
    EXPECT_EQ(text_of("import_add_button"), without_spaces("Add 1 phrase"));

    // A second drop replaces the preview. The file that is not text leaves only the summary, with
    // no Add button and no refused list.
    dropped.dropped_file = screen.dir / "picture.png";
    screen.frame(dropped);
    EXPECT_EQ(text_of("import_summary"),
              without_spaces("This is not a text file: nothing was read."));
    EXPECT_FALSE(screen.has("import_add_button"));
    EXPECT_FALSE(screen.has("import_refused_lines"));
}

TEST_F(ImportPreviewScreen, ThousandsOfRefusedLinesDrawOnlyThoseInSight) {
    const auto vertices_for = [&](int lines) {
        std::string rows;
        for (int i = 0; i < lines; ++i)
            rows += "uno\tone\n";
        paste(rows.c_str());
        screen.frame();
        return testing::drawn_vertices().size();
    };
    // Both lists run past the window's foot.
    const std::size_t few = vertices_for(100);
    const std::size_t many = vertices_for(20000);
    // Both lists run past the window's foot and only the rows in sight are drawn, so 20000 refused
    // lines may cost at most a tenth more vertices than 100.
    EXPECT_LT(many, few + few / 10) << few << " vertices for 100 lines";
    EXPECT_EQ(text_of("import_refused_count"), without_spaces("20000 lines cannot be added:"));
}

TEST_F(ImportPreviewScreen, TheExportIsToldUnderItsButton) {
    screen.click("export_phrases_button");
    screen.frame();
    // With no phrases of one's own the export says so. Once one is added, the status names the
    // count and the file written as my_phrases.tsv in the screen's directory.
    EXPECT_EQ(text_of("export_phrases_status"), without_spaces("No phrases of your own yet."));
    add_own_phrases(screen.app, {testing::entry("Chao", "Bye")});
    screen.click("export_phrases_button");
    screen.frame();
    EXPECT_EQ(text_of("export_phrases_status"),
              without_spaces("1 phrase exported to " + (screen.dir / "my_phrases.tsv").string()));
}

} // namespace
} // namespace dravelo
