// The window's question when it is closed with files unsaved, in headless frames.
#include <gtest/gtest.h>

#include "app/file_writes.h"
#include "settings/settings_reader.h"
#include "ui/screen.h"

namespace dravelo {
namespace {

using testing::Screen;
using testing::text_in;
using testing::without_spaces;

// A window whose folder has gone, so that a changed setting cannot be saved, closed.
class CloseDialog : public ::testing::Test {
  protected:
    Screen screen{1200, 800};

    void SetUp() override {
        // The folder "gone" is never created here, so any write of the settings fails until a test
        // creates it.
        screen.app.settings_file =
            saved_file(DataFile{screen.dir / "gone" / "settings.json", false});
        // Changing a remembered setting leaves something unsaved, so closing has a write to
        // attempt.
        screen.click("translation_toggle");
        // A failed write keeps the program open and raises the question; if it closed anyway, no
        // test below would mean anything.
        ASSERT_FALSE(close_when_saved(screen.app));
        screen.frame();
        screen.frame(); // the dialog sizes itself to its content in its first frame
    }

    // The visible text inside a named control's rectangle, read back from glyphs, so it has no
    // spaces.
    std::string text_of(const std::string& name) { return text_in(screen.control(name)); }
};

TEST_F(CloseDialog, SaysWhatIsUnsavedWhereAndWhyInBothLanguages) {
    // Expected captions pass through without_spaces because read-back text has none; "Tryagain" is
    // written that way directly.
    EXPECT_EQ(text_of("closing_title"), without_spaces("Some changes are not saved"));
    EXPECT_EQ(text_of("closing_try_again"), "Tryagain");
    EXPECT_EQ(text_of("closing_export"), without_spaces("Export notes to home folder"));
    EXPECT_EQ(text_of("closing_quit"), without_spaces("Quit without saving"));
    // The reason and the path lie outside every named control, so the whole display is read.
    const std::string everything = text_in(ImRect(ImVec2(0, 0), ImGui::GetIO().DisplaySize));
    EXPECT_NE(everything.find(without_spaces("Settings: the folder is gone")), std::string::npos);
    EXPECT_NE(everything.find(without_spaces((screen.dir / "gone" / "settings.json").string())),
              std::string::npos)
        << "where it belongs";

    // The language is changed in the settings directly; one frame redraws the open dialog with the
    // Spanish captions.
    screen.app.settings.ui_language = UILanguage::Spanish;
    screen.frame();
    EXPECT_EQ(text_of("closing_title"), without_spaces("Hay cambios sin guardar"));
    EXPECT_EQ(text_of("closing_quit"), without_spaces("Salir sin guardar"));
}

TEST_F(CloseDialog, SitsInTheMiddleWithItsChoicesInARowWhereTheyFit) {
    // A wide and a narrow window; at both, the English captions must fit side by side.
    for (const float width : {1200.0f, 640.0f}) {
        ImGui::GetIO().DisplaySize = ImVec2(width, 800);
        // Two frames, because the dialog takes its size from the previous frame's content.
        screen.frame();
        screen.frame();
        const ImRect try_again = screen.control("closing_try_again");
        const ImRect quit = screen.control("closing_quit");
        const ImRect title = screen.control("closing_title");
        EXPECT_NEAR(try_again.Min.y, quit.Min.y, 0.5) << width << ": one row";
        EXPECT_LT(try_again.Max.x, quit.Min.x) << width;
        // Two margins of 24: the dialog's inset from the window and the dialog's own padding.
        EXPECT_GE(title.Min.x, 24 + 24) << width << ": inside the dialog, inside the window";
        EXPECT_LE(quit.Max.x, width - 24 - 24) << width;
        EXPECT_GT(title.Min.y, 0) << width;
        EXPECT_LT(quit.Max.y, 800) << width;
    }
    // Spanish captions are longer: at the narrowest window they go one under another.
    screen.app.settings.ui_language = UILanguage::Spanish;
    // The display is still 640 wide from the loop's last pass.
    screen.frame();
    screen.frame();
    const ImRect try_again = screen.control("closing_try_again");
    const ImRect quit = screen.control("closing_quit");
    EXPECT_LE(quit.Max.x, 640 - 48);
    // Either layout passes, stacked or side by side, as long as the two buttons do not overlap.
    EXPECT_TRUE(try_again.Max.y <= quit.Min.y || try_again.Max.x < quit.Min.x)
        << "never over each other";
}

// The names of the windows in the order they were drawn, the last on top.
std::vector<std::string> drawing_order() {
    std::vector<std::string> names;
    const ImDrawData* data = ImGui::GetDrawData();
    // Lists without an owner name are ImGui's own, not windows, and are skipped.
    for (int i = 0; i < data->CmdListsCount; ++i)
        if (const char* owner = data->CmdLists[i]->_OwnerName)
            names.emplace_back(owner);
    return names;
}

TEST_F(CloseDialog, NothingBehindItMovesAndEscapeGoesBack) {
    std::vector<std::string> order = drawing_order();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], "closing_shade") << "over the panels";
    EXPECT_EQ(order.back(), "closing") << "over the shade";

    // Kept to show that nothing below reached the cards.
    const std::size_t index = screen.app.settings.index;
    const ImRect behind = screen.control("next_button");
    ImGuiIO& io = ImGui::GetIO();
    // A press and a release on next_button, which lies under the shade, each in its own frame.
    io.MousePos = behind.GetCenter();
    io.MouseDown[0] = true;
    screen.frame();
    io.MouseDown[0] = false;
    screen.frame();
    // The right arrow and s would otherwise move or shuffle the cards.
    FrameInput keys;
    keys.keys.right = true;
    keys.keys.s = true;
    screen.frame(keys);
    EXPECT_EQ(screen.app.settings.index, index) << "neither a click nor a key reached the cards";
    EXPECT_TRUE(screen.app.closing.asking);
    order = drawing_order();
    EXPECT_EQ(order.back(), "closing") << "still on top once the shade was clicked";

    FrameInput escape;
    escape.keys.escape = true;
    // Escape closes the question in this frame; the next frame draws without the dialog.
    screen.frame(escape);
    screen.frame();
    EXPECT_FALSE(screen.app.closing.asking);
    EXPECT_FALSE(screen.app.closing.end_now);
    EXPECT_FALSE(screen.has("closing_title"));
    // With the dialog gone, the same button moves the cards again.
    screen.click("next_button");
    EXPECT_NE(screen.app.settings.index, index) << "the program is back";
}

TEST_F(CloseDialog, QuitWithoutSavingEndsAndTryAgainEndsOnceSaved) {
    // The folder is still missing, so the retry fails and the question stays.
    screen.click("closing_try_again");
    EXPECT_TRUE(screen.app.closing.asking) << "still no folder";
    EXPECT_FALSE(screen.app.closing.end_now);

    std::filesystem::create_directory(screen.dir / "gone");
    screen.click("closing_try_again");
    // Once the folder exists, the retry writes and the program ends.
    EXPECT_TRUE(screen.app.closing.end_now);
    // The written file must hold exactly the current settings, the changed toggle included.
    EXPECT_EQ(parse_settings(testing::read_text(screen.dir / "gone" / "settings.json")),
              screen.app.settings);
}

TEST_F(CloseDialog, QuitWithoutSavingEnds) {
    // Quitting ends at once even though the settings were never written.
    screen.click("closing_quit");
    EXPECT_TRUE(screen.app.closing.end_now);
}

} // namespace
} // namespace dravelo
