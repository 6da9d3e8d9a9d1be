// The note editor in the running program's frames: its text wrapped by words inside
// the margins, and the pointer and the keys finding their places on the wrapped lines.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "text/unicode.h"
#include "theme/metrics.h"
#include "theme/palette.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

using testing::DrawnGlyph;
using testing::DrawnVertex;
using testing::Screen;

constexpr float line_height = text_styles::field_text.size;
const ImVec2 margin(10, 8); // around the editor's text

const std::string long_note =
    "Se usa por la mañana hasta el mediodía, y también como saludo general cuando uno entra en "
    "una tienda o en una oficina; por la tarde se dice buenas tardes y por la noche buenas "
    "noches, aunque en algunos países se oye buen día a cualquier hora del día.";

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

std::string joined(const std::vector<std::string>& words, const char* between) {
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : between) + word;
    return text;
}

// Where the `n`-th character that draws a glyph (any but a space) starts in `text`.
std::size_t offset_of_glyph(const std::string& text, std::size_t n) {
    for (std::size_t at = 0; at < text.size(); at += decode_character(text, at).length)
        if (text[at] != ' ' && n-- == 0)
            return at;
    return text.size();
}

std::string inserted(std::string text, std::size_t at, const std::string& what) {
    return text.insert(at, what);
}

// A line of the editor as drawn: its visible glyphs, left to right.
struct DrawnLine {
    std::string text; // spaces draw nothing, so none are here
    std::vector<DrawnGlyph> glyphs;
    std::size_t first_glyph; // the place of its first glyph among all the lines' glyphs
};

// The whole program on a window where the note box shows below the card's examples.
class EditorScreen {
  public:
    Screen screen;

    explicit EditorScreen(bool fullscreen)
        : screen(1200, 1000, {testing::entry("Hola", "Hello"), testing::entry("Adiós", "Goodbye")},
                 fullscreen) {
        ImGuiIO& io = ImGui::GetIO();
        const ImGuiKey keys[] = {ImGuiKey_LeftArrow, ImGuiKey_RightArrow, ImGuiKey_UpArrow,
                                 ImGuiKey_DownArrow, ImGuiKey_Home,       ImGuiKey_End,
                                 ImGuiKey_Backspace, ImGuiKey_Tab,        ImGuiKey_A,
                                 ImGuiKey_C,         ImGuiKey_V,          ImGuiKey_X,
                                 ImGuiKey_Y,         ImGuiKey_Z};
        int slot = 10;
        for (ImGuiKey key : keys)
            io.KeyMap[key] = slot++;
    }

    std::string note(const char* key = "Hola") const {
        const auto found = screen.app.notes.find(key);
        return found == screen.app.notes.end() ? "" : found->second;
    }

    // The rectangle inside the editor's margins.
    ImRect text_area() const {
        ImRect area = screen.control("note_editor");
        area.Expand(ImVec2(-margin.x, -margin.y));
        return area;
    }
    // A point half a line down `line` (counted from the top of the text area) at `x`.
    ImVec2 on_line(std::size_t line, float x) const {
        return {x, text_area().Min.y + (static_cast<float>(line) + 0.5f) * line_height};
    }

    // The note stored as `text`, the editor showing it.
    void start_with(const std::string& text) {
        screen.app.notes = {{"Hola", text}};
        screen.frame();
    }
    void type(const std::string& text) {
        ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
        screen.frame();
    }
    void press(ImGuiKey key, bool ctrl = false, bool shift = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeyCtrl = ctrl;
        io.KeyShift = shift;
        io.KeysDown[io.KeyMap[key]] = true;
        screen.frame();
        io.KeysDown[io.KeyMap[key]] = false;
        io.KeyCtrl = io.KeyShift = false;
        screen.frame();
    }
    void click_at(ImVec2 point) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = point;
        io.MouseDown[0] = true;
        screen.frame();
        io.MouseDown[0] = false;
        screen.frame();
    }

    // The note's glyphs that show, grouped into the lines they were drawn on.
    std::vector<DrawnLine> lines() const {
        const ImRect editor = screen.control("note_editor");
        std::vector<DrawnLine> found;
        std::size_t count = 0;
        for (const DrawnGlyph& glyph : testing::glyphs_in(editor)) {
            ImRect shown = glyph.rect;
            shown.ClipWith(glyph.clip);
            if (std::abs(glyph.size - line_height) > 0.01f || glyph.color != palette::text ||
                shown.Min.y >= shown.Max.y)
                continue;
            if (found.empty() || std::abs(glyph.pen.y - found.back().glyphs.back().pen.y) > 0.5f)
                found.push_back({"", {}, count});
            testing::append_utf8(found.back().text, glyph.codepoint);
            found.back().glyphs.push_back(glyph);
            ++count;
        }
        return found;
    }

    // The caret: the one shape in the text colour inside the editor.
    ImRect caret() const {
        std::vector<DrawnVertex> shapes;
        for (const DrawnVertex& v : testing::drawn_vertices())
            if (v.col == palette::text && testing::is_shape_vertex(v.uv) &&
                screen.control("note_editor").Contains(v.pos))
                shapes.push_back(v);
        return testing::bounds(shapes);
    }
};

class NoteEditor : public ::testing::Test, public EditorScreen {
  protected:
    NoteEditor() : EditorScreen(false) {}
};

// The card is the same code in both layouts, only wider in full-screen.
class NoteEditorInBothLayouts : public ::testing::TestWithParam<bool>, public EditorScreen {
  protected:
    NoteEditorInBothLayouts() : EditorScreen(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Layouts, NoteEditorInBothLayouts, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "fullscreen" : "normal";
                         });

TEST_P(NoteEditorInBothLayouts, ALongNoteWrapsByWordsInsideTheMargins) {
    screen.click("note_editor");
    type(long_note);
    EXPECT_EQ(note(), long_note) << "stored as typed, without line breaks";

    const ImRect area = text_area();
    const std::vector<DrawnLine> drawn = lines();
    ASSERT_GE(drawn.size(), 3u);
    ASSERT_LE(drawn.size(), 5u) << "the note was meant to fit without scrolling";
    const std::vector<std::string> words = words_of(long_note);
    std::size_t next_word = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        std::vector<std::string> on_line;
        while (joined(on_line, "").size() < drawn[i].text.size() && next_word < words.size())
            on_line.push_back(words[next_word++]);
        ASSERT_EQ(joined(on_line, ""), drawn[i].text) << "line " << i << " is broken inside a word";

        EXPECT_NEAR(drawn[i].glyphs.front().pen.x, area.Min.x, 0.01f)
            << "line " << i << " starts at the margin";
        EXPECT_NEAR(drawn[i].glyphs.front().pen.y, area.Min.y + static_cast<float>(i) * line_height,
                    0.01f)
            << "line " << i;
        for (const DrawnGlyph& glyph : drawn[i].glyphs)
            EXPECT_LE(glyph.rect.Max.x, area.Max.x + 0.5f)
                << "line " << i << " runs past the margin";
        // Full: its words fit, and the next one would not have.
        EXPECT_LE(text_size(joined(on_line, " "), text_styles::field_text).x, area.GetWidth())
            << "line " << i;
        if (next_word < words.size()) {
            EXPECT_GT(
                text_size(joined(on_line, " ") + " " + words[next_word], text_styles::field_text).x,
                area.GetWidth())
                << "line " << i << " broke early";
        }
    }
    EXPECT_EQ(next_word, words.size()) << "every word shows";
}

TEST_P(NoteEditorInBothLayouts, AClickOnAWrappedLinePutsTheCursorThere) {
    enum class Where { left_margin, right_margin, middle };
    const struct {
        const char* name;
        std::size_t line;
        Where where;
    } cases[] = {
        {"the second line's left margin", 1, Where::left_margin},
        {"the second line's right margin", 1, Where::right_margin},
        {"the middle of the second line", 1, Where::middle},
        {"the third line's left margin", 2, Where::left_margin},
        {"the middle of the third line", 2, Where::middle},
        {"the first line's right margin", 0, Where::right_margin},
    };
    for (const auto& c : cases) {
        start_with(long_note);
        const std::vector<DrawnLine> drawn = lines();
        ASSERT_GE(drawn.size(), 3u) << c.name;
        const DrawnLine& line = drawn[c.line];
        const ImRect area = text_area();
        ImVec2 point;
        std::size_t expected = 0;
        switch (c.where) {
        case Where::left_margin:
            point = on_line(c.line, area.Min.x - margin.x / 2);
            expected = offset_of_glyph(long_note, line.first_glyph);
            break;
        case Where::right_margin: {
            // Before the space that the line ends with.
            point = on_line(c.line, area.Max.x + margin.x / 2);
            const std::size_t last =
                offset_of_glyph(long_note, line.first_glyph + line.glyphs.size() - 1);
            expected = last + decode_character(long_note, last).length;
            break;
        }
        case Where::middle: {
            // Just right of where a glyph starts: before that glyph.
            const std::size_t middle = line.glyphs.size() / 2;
            point = on_line(c.line, line.glyphs[middle].pen.x + 0.5f);
            expected = offset_of_glyph(long_note, line.first_glyph + middle);
            break;
        }
        }
        click_at(point);
        type("X");
        EXPECT_EQ(note(), inserted(long_note, expected, "X")) << c.name;
    }
}

TEST_P(NoteEditorInBothLayouts, ArrowsHomeAndEndFollowTheWrappedLines) {
    start_with(long_note);
    click_at(on_line(0, text_area().Min.x - 4)); // the text's start

    // Each step presses keys and types a digit; where the digit belongs is read from the
    // lines as drawn before the step.
    std::size_t caret_line = 0;
    const struct {
        const char* name;
        std::function<void(EditorScreen&)> keys;
        int line_change; // from the line the last digit was typed on
        bool at_end;     // of that line, or at its start
    } steps[] = {
        {"down from the start", [](EditorScreen& s) { s.press(ImGuiKey_DownArrow); }, 1, false},
        {"end", [](EditorScreen& s) { s.press(ImGuiKey_End); }, 0, true},
        {"home", [](EditorScreen& s) { s.press(ImGuiKey_Home); }, 0, false},
        {"down then end",
         [](EditorScreen& s) {
             s.press(ImGuiKey_DownArrow);
             s.press(ImGuiKey_End);
         },
         1, true},
        {"up then home",
         [](EditorScreen& s) {
             s.press(ImGuiKey_UpArrow);
             s.press(ImGuiKey_Home);
         },
         -1, false},
    };
    char digit = '1';
    for (const auto& step : steps) {
        const std::string before = note();
        const std::vector<DrawnLine> drawn = lines();
        const std::size_t target = caret_line + static_cast<std::size_t>(step.line_change);
        ASSERT_LT(target, drawn.size()) << step.name;
        const DrawnLine& line = drawn[target];
        const std::size_t glyph =
            step.at_end ? line.first_glyph + line.glyphs.size() - 1 : line.first_glyph;
        std::size_t expected = offset_of_glyph(before, glyph);
        if (step.at_end)
            expected += decode_character(before, expected).length;

        step.keys(*this);
        type(std::string(1, digit));
        EXPECT_EQ(note(), inserted(before, expected, std::string(1, digit))) << step.name;
        // The line the digit shows on now: the caret's.
        const std::vector<DrawnLine> now = lines();
        for (std::size_t i = 0; i < now.size(); ++i)
            if (now[i].text.find(digit) != std::string::npos)
                caret_line = i;
        ++digit;
    }
}

TEST_P(NoteEditorInBothLayouts, DownKeepsTheCaretsPlaceAcrossTheLine) {
    start_with(long_note);
    const std::vector<DrawnLine> drawn = lines();
    const DrawnGlyph& aim = drawn[0].glyphs[drawn[0].glyphs.size() / 3];
    click_at(on_line(0, aim.pen.x + 0.5f));
    press(ImGuiKey_DownArrow);
    type("X");
    const std::vector<DrawnLine> after = lines();
    ASSERT_GE(after.size(), 2u);
    const std::size_t x_at = after[1].text.find('X');
    ASSERT_NE(x_at, std::string::npos) << "typed on the second line";
    // The character typed stands where the caret was, give or take half a character.
    EXPECT_NEAR(after[1].glyphs[x_at].pen.x, aim.pen.x,
                text_size("m", text_styles::field_text).x / 2 + 0.5f);
}

TEST_P(NoteEditorInBothLayouts, ADragAcrossLinesSelectsWhatTypingReplaces) {
    start_with(long_note);
    const std::vector<DrawnLine> drawn = lines();
    const DrawnLine &first = drawn[0], &second = drawn[1];
    const std::size_t from = 4, to = second.glyphs.size() / 2;
    screen.drag(on_line(0, first.glyphs[from].pen.x + 0.5f),
                on_line(1, second.glyphs[to].pen.x + 0.5f));
    type("X");
    const std::size_t begin = offset_of_glyph(long_note, first.first_glyph + from);
    const std::size_t end = offset_of_glyph(long_note, second.first_glyph + to);
    EXPECT_EQ(note(), long_note.substr(0, begin) + "X" + long_note.substr(end));
}

TEST_P(NoteEditorInBothLayouts, ANoteTallerThanTheEditorScrollsToTheCaret) {
    screen.click("note_editor");
    const std::string tall = long_note + "\n" + long_note + "\nfin";
    type(tall);
    ASSERT_EQ(note(), tall);
    screen.frame(); // as the toolkit's windows, the text area learns its new height a frame later
    const ImRect area = text_area();
    const float scroll_bar = ImGui::GetStyle().ScrollbarSize;

    const std::vector<DrawnLine> at_end = lines();
    ASSERT_FALSE(at_end.empty());
    EXPECT_EQ(at_end.back().text, "fin") << "the last line shows";
    EXPECT_NE(at_end.front().text.substr(0, 4), "Seus") << "the first line scrolled away";
    const ImRect caret_at_end = caret();
    EXPECT_TRUE(area.Contains(caret_at_end)) << "the caret shows";
    EXPECT_NEAR(caret_at_end.Min.y, at_end.back().glyphs.front().pen.y, 1) << "on the last line";
    // The text wraps short of the scroll bar, which the toolkit draws in its grab colour.
    for (const DrawnLine& line : at_end)
        for (const DrawnGlyph& glyph : line.glyphs)
            EXPECT_LE(glyph.rect.Max.x, area.Max.x - scroll_bar + 0.5f);
    const ImRect bar(area.Max.x - scroll_bar, area.Min.y, area.Max.x, area.Max.y);
    EXPECT_FALSE(testing::of_color(testing::drawn_vertices(),
                                   ImGui::GetColorU32(ImGuiCol_ScrollbarGrab), bar)
                     .empty())
        << "a scroll bar";
    // Input methods are told where the caret is.
    EXPECT_NEAR(GImGui->PlatformImePos.x, caret_at_end.GetCenter().x - 1, 0.5f);
    EXPECT_NEAR(GImGui->PlatformImePos.y, caret_at_end.Min.y, 1);

    // A click finds the line it lands on in the scrolled text: the last row shows "fin".
    click_at(on_line(4, area.Min.x - margin.x / 2));
    type("Y");
    EXPECT_EQ(note(), long_note + "\n" + long_note + "\nYfin");

    press(ImGuiKey_Home, true);
    const std::vector<DrawnLine> at_start = lines();
    EXPECT_EQ(at_start.front().text.substr(0, 4), "Seus") << "back at the first line";
    EXPECT_NEAR(caret().Min.y, area.Min.y, 1);
    EXPECT_NEAR(caret().GetCenter().x, area.Min.x, 0.5f);
}

TEST_F(NoteEditor, TypedCharactersOfAnySizeAreKeptAndNothingElse) {
    screen.click("note_editor");
    ImGuiIO& io = ImGui::GetIO();
    for (unsigned c : {0x61u, 0x1F600u, 0xD800u, 0xFFFDu, 0x7Fu, 0x09u, 0x1Bu, 0x62u})
        io.AddInputCharacter(c);
    screen.frame();
    // A build whose characters hold 16 bits queues U+FFFD for what it cannot hold; that
    // stands for nothing typed, so it is left out.
    const bool holds_32_bits = sizeof(ImWchar) == 4;
    EXPECT_EQ(note(), holds_32_bits ? "a\U0001F600b" : "ab");
}

TEST_F(NoteEditor, ShortcutsEditAndTabTypesNothing) {
    using Keys = std::function<void(NoteEditor&)>;
    const struct {
        const char* name;
        Keys keys;
        const char* note;
        const char* clipboard; // nullptr: not looked at
    } cases[] = {
        {"select all, then type",
         [](NoteEditor& e) {
             e.press(ImGuiKey_A, true);
             e.type("x");
         },
         "x", nullptr},
        {"undo the typing", [](NoteEditor& e) { e.press(ImGuiKey_Z, true); }, "", nullptr},
        {"redo with Ctrl+Y",
         [](NoteEditor& e) {
             e.press(ImGuiKey_Z, true);
             e.press(ImGuiKey_Y, true);
         },
         "abc def", nullptr},
        {"redo with Ctrl+Shift+Z",
         [](NoteEditor& e) {
             e.press(ImGuiKey_Z, true);
             e.press(ImGuiKey_Z, true, true);
         },
         "abc def", nullptr},
        {"cut a word, paste it twice",
         [](NoteEditor& e) {
             e.press(ImGuiKey_LeftArrow, true, true);
             e.press(ImGuiKey_X, true);
             e.press(ImGuiKey_Home);
             e.press(ImGuiKey_V, true);
             e.press(ImGuiKey_V, true);
         },
         "defdefabc ", "def"},
        {"copy without a selection copies nothing",
         [](NoteEditor& e) {
             ImGui::SetClipboardText("kept");
             e.press(ImGuiKey_C, true);
         },
         "abc def", "kept"},
        {"copy, then paste after the text",
         [](NoteEditor& e) {
             e.press(ImGuiKey_Home, false, true);
             e.press(ImGuiKey_C, true);
             e.press(ImGuiKey_RightArrow);
             e.press(ImGuiKey_V, true);
         },
         "abc defabc def", "abc def"},
        {"backspace a word", [](NoteEditor& e) { e.press(ImGuiKey_Backspace, true); }, "abc ",
         nullptr},
        {"tab",
         [](NoteEditor& e) {
             e.press(ImGuiKey_Tab);
             e.type("!");
         },
         "abc def!", nullptr},
    };
    for (const auto& c : cases) {
        start_with("");
        screen.click("note_editor");
        type("abc def");
        c.keys(*this);
        EXPECT_EQ(note(), c.note) << c.name;
        if (c.clipboard) {
            EXPECT_STREQ(ImGui::GetClipboardText(), c.clipboard) << c.name;
        }
    }
}

TEST_F(NoteEditor, TheCursorStaysInsideANoteThatChangesUnderIt) {
    const struct {
        const char* name;
        std::function<void(NoteEditor&)> place;
        const char* next_note; // after typing "!" on the next card
    } cases[] = {
        {"past the next note's end", [](NoteEditor& e) { e.press(ImGuiKey_End, true); }, "corto!"},
        {"inside it",
         [](NoteEditor& e) {
             e.press(ImGuiKey_Home, true);
             e.press(ImGuiKey_RightArrow);
             e.press(ImGuiKey_RightArrow);
         },
         "co!rto"},
    };
    for (const auto& c : cases) {
        screen.app.settings.index = 0;
        screen.app.notes = {{"Hola", long_note}, {"Adiós", "corto"}};
        screen.frame();
        screen.click("note_editor");
        c.place(*this);
        screen.app.settings.index = 1; // the timer moves on while the editor keeps the keyboard
        screen.frame();
        type("!");
        EXPECT_EQ(note("Adiós"), c.next_note) << c.name;
        EXPECT_EQ(note("Hola"), long_note) << c.name;
    }
}

} // namespace
} // namespace dravelo
