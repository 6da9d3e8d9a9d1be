// The expression card through real frames: its fade, its geometry read back from
// the draw lists, and the note editor writing comments.json.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <imgui_internal.h>

#include "app/factory.h"
#include "app/file_writes.h"
#include "app/selection.h"
#include "labels/labels.h"
#include "notes/notes_store.h"
#include "settings/settings_reader.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"
#include "text/unicode.h"
#include "theme/palette.h"
#include "theme/visuals.h"
#include "ui/card.h"
#include "ui/draw_probe.h"
#include "ui/harness.h"
#include "ui/text_editor.h"
#include "ui/widgets.h"

// Points compare exactly: the card places everything on whole points.
static bool operator==(const ImVec2& a, const ImVec2& b) {
    // Exact comparison lets EXPECT_EQ compare positions. A NaN coordinate never equals anything,
    // so the NaN point that text_origin returns on failure also fails every positional check that
    // uses it.
    return a.x == b.x && a.y == b.y;
}
// googletest finds this printer by argument-dependent lookup, because ImVec2 and this function
// both live in the global namespace. Failure messages then show "(x, y)" instead of raw bytes.
[[maybe_unused]] static void PrintTo(const ImVec2& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

namespace dravelo {
namespace {

using testing::alpha_of;
using testing::bounds;
using testing::draw_frame;
using testing::drawn_glyphs;
using testing::drawn_vertices;
using testing::DrawnGlyph;
using testing::DrawnVertex;
using testing::glyphs_in;
using testing::Harness;
using testing::has_vertex_near;
using testing::near;
using testing::of_color;
using testing::read_text;
using testing::rgb_of;
using testing::TempDir;
using testing::text_in;
using testing::without_spaces;
using testing::write_text;

// A mouse position far outside every control, so that plain frames hover and click nothing.
const ImVec2 away(-1000, -1000);
// Each expected layout sum below adds this after every item, e.g. the 26-point header row is
// followed by 26 + 3 before the next space.
constexpr float spacing = 3; // the theme's ordinary gap down a column

// A fill of `radius` rounds the top-left corner at `corner`: the arc starts `radius`
// to the right of the corner, and no vertex comes close to the corner itself.
void expect_rounded_top_left(const std::vector<DrawnVertex>& fill, ImVec2 corner, float radius,
                             const char* what) {
    EXPECT_TRUE(has_vertex_near(fill, ImVec2(corner.x + radius, corner.y), 1.0f)) << what;
    EXPECT_TRUE(has_vertex_near(fill, ImVec2(corner.x, corner.y + radius), 1.0f)) << what;
    // A square corner would put a vertex on the corner itself. For radius 16 the check allows none
    // within 4.8 points, while the arc's closest point lies about 0.41 × 16 ≈ 6.6 points from the
    // corner.
    EXPECT_FALSE(has_vertex_near(fill, corner, radius * 0.3f)) << what;
}

// Where the last frame drew `text` in `color` with the font of `style` at `size`: the
// origins (top-left corners) of every place where its first line was drawn whole.
std::vector<ImVec2> text_origins(std::string_view text, float size, ImU32 color,
                                 FontStyle style = FontStyle::regular) {
    // The face is built at its own FontSize, and drawing at `size` scales every glyph metric. A
    // face built at 26 points and drawn at 52 gives a scale of 2.
    const ImFont* face = font(style, size);
    const float scale = size / face->FontSize;
    struct Glyph {
        ImVec2 offset; // from the origin
        unsigned codepoint;
    };
    std::vector<Glyph> glyphs;
    float x = 0;
    // Decodes one UTF-8 code point per step. ImTextCharFromUtf8 returns the bytes it consumed, so
    // "é" advances `at` by 2.
    for (const char *at = text.data(), *end = text.data() + text.size(); at < end;) {
        unsigned int c = 0;
        at += ImTextCharFromUtf8(&c, at, end);
        // Only the first line is matched, so a multi-line text is looked for up to its first line
        // break.
        if (c == '\n')
            break;
        const ImFontGlyph* glyph = face->FindGlyph(static_cast<ImWchar>(c));
        // Invisible glyphs such as spaces are never drawn and so cannot be matched. Their advance
        // below still moves x, which keeps the later offsets right.
        if (glyph->Visible)
            glyphs.push_back({ImVec2(x + glyph->X0 * scale, glyph->Y0 * scale), glyph->Codepoint});
        x += glyph->AdvanceX * scale;
    }
    std::vector<ImVec2> origins;
    // A text with no visible glyphs, such as an empty or all-space one, has nothing drawn to
    // anchor it, so it yields no origins.
    if (glyphs.empty())
        return origins;
    std::vector<DrawnGlyph> drawn = drawn_glyphs();
    // A match needs the same face and the exact colour, alpha included. Callers looking for a
    // faded text must therefore pass its alpha, as the fade test does over a range of alphas.
    std::erase_if(drawn, [&](const DrawnGlyph& d) { return d.font != face || d.color != color; });
    // A glyph counts as drawn at `origin` when some drawn glyph has its code point and a top-left
    // corner within 0.01 of origin plus offset.
    const auto drawn_at = [&](const Glyph& g, ImVec2 origin) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnGlyph& d) {
            return d.codepoint == g.codepoint &&
                   near(d.rect.Min, ImVec2(origin.x + g.offset.x, origin.y + g.offset.y), 0.01f);
        });
    };
    // Each drawn copy of the first glyph proposes an origin, kept only if every other glyph sits
    // at its offset from it. A text is therefore also found at the start of any longer text drawn
    // in the same face and colour, which the italic check relies on.
    for (const DrawnGlyph& first : drawn) {
        if (first.codepoint != glyphs[0].codepoint)
            continue;
        const ImVec2 origin(first.rect.Min.x - glyphs[0].offset.x,
                            first.rect.Min.y - glyphs[0].offset.y);
        if (std::all_of(glyphs.begin(), glyphs.end(),
                        [&](const Glyph& g) { return drawn_at(g, origin); }))
            origins.push_back(origin);
    }
    return origins;
}

// The one place `text` was drawn; fails the test when there is not exactly one.
ImVec2 text_origin(std::string_view text, float size, ImU32 color,
                   FontStyle style = FontStyle::regular) {
    // Several matches fail the count but still return the first. None returns NaN, so the caller's
    // position checks fail too.
    const std::vector<ImVec2> found = text_origins(text, size, color, style);
    EXPECT_EQ(found.size(), 1u) << "\"" << text << "\" at " << size << " points";
    return found.empty() ? ImVec2(NAN, NAN) : found.front();
}

// The heights of the horizontal separator lines: lines of the separator colour that
// start at the scroll area's left edge, where no other outline reaches. A line is the
// run of vertex rows a few points apart (an anti-aliased line draws two or more rows
// around its centre); its height is the top of the pixel row its centre lies in.
constexpr float line_tolerance = 0.01f; // far below a point, far above the rounding

std::vector<float> separator_heights(const std::vector<DrawnVertex>& all, const ImRect& scroll) {
    // Vertex heights closer than 4 points belong to one line. Separators stand at least 20 apart,
    // so two of them never merge.
    constexpr float rows_of_one_line = 4; // separators stand 20 points apart or more
    std::vector<float> ys;
    // Keeps outline-coloured vertices that reach the scroll area's left edge (x at most one point
    // past it) and whose height lies inside the scroll area.
    for (const DrawnVertex& v : all)
        if (v.col == palette::outline && v.pos.x <= scroll.Min.x + 1 &&
            scroll.Contains(ImVec2(scroll.Min.x + 1, v.pos.y)))
            ys.push_back(v.pos.y);
    std::sort(ys.begin(), ys.end());
    std::vector<float> heights;
    // Walks the sorted heights in runs. A run ends where the next height is 4 or more points
    // further down.
    for (std::size_t i = 0; i < ys.size();) {
        std::size_t j = i + 1;
        while (j < ys.size() && ys[j] - ys[j - 1] < rows_of_one_line)
            ++j;
        // The run's centre, moved up half a pixel. Rows at 120 and 121 give (120 + 121) / 2 − 0.5
        // = 120.
        heights.push_back((ys[i] + ys[j - 1]) / 2 - 0.5f);
        i = j;
    }
    return heights;
}

// A test entry in the category "Saludos" with a transcription, which the card shows between
// slashes as "/bwe.nos/".
Expression expression(std::string spanish, std::string english, Level level,
                      std::vector<Example> examples) {
    Expression e = testing::entry(std::move(spanish), std::move(english), level, "Saludos");
    e.transcription = "bwe.nos";
    e.examples = std::move(examples);
    return e;
}

// Each test gets its own directory, a 1000×1400 harness and an app. Members are destroyed in
// reverse order, so `dir` is removed only after `app`, which was created on dir.path, is gone.
class Card : public ::testing::Test {
  protected:
    TempDir dir;
    Harness harness{ImVec2(1000, 1400)};
    DraveloApp app;
    ImVec2 origin{40, 40};
    ImVec2 size{720, 1200};
    // Runs inside the frame, so whatever it sets is read against that frame's own clock.
    std::function<void()> before_card; // runs inside the frame, before the card

    void SetUp() override {
        setup_visuals(ImGui::GetStyle());
        ImGuiIO& io = ImGui::GetIO();
        // press() indexes KeysDown through KeyMap, so only these four keys can be pressed. The
        // slot numbers only need to be distinct.
        io.KeyMap[ImGuiKey_Backspace] = 1;
        io.KeyMap[ImGuiKey_Escape] = 2;
        io.KeyMap[ImGuiKey_V] = 3;
        io.KeyMap[ImGuiKey_End] = 4;
        // Three entries, the first with two examples. Index 0 shows "Buenos días" at level A2.
        start({expression("Buenos días", "Good morning", Level::A2,
                          {{"Buenos días, señora.", "Good morning, madam."},
                           {"¡Buenos días a todos!", "Good morning, everyone!"}}),
               testing::entry("Hola", "Hello"), testing::entry("Adiós", "Goodbye")});
    }

    void start(std::vector<Expression> catalog) {
        // Replaces the whole app, its notes included. create_app is given dir.path, so a
        // comments.json written beforehand is what it starts from.
        app = create_app(std::move(catalog), dir.path);
        // Dated 1000 seconds back, so the fade is long over. Tests that need a fade set
        // card_changed_at again through before_card.
        app.card_changed_at = card_clock() - 1000; // long settled: fully opaque
    }

    void frame(ImVec2 mouse = away, bool down = false) {
        // A control that is not drawn this frame then reads as absent, and has() is false, instead
        // of keeping its rectangle from earlier frames.
        harness.shell.controls.clear(); // what is absent from a frame stays absent
        draw_frame(
            [&] {
                // As the frame driver would, having noticed any move of the index.
                app.frame_time = card_clock();
                app.last_index = app.settings.index;
                if (before_card)
                    before_card();
                // The card draws at the cursor, so this fixes its top-left at `origin`.
                ImGui::SetCursorScreenPos(origin);
                const Expression& shown = *browse_card(app);
                draw_card(app, shown, palette::level_accent(shown.level),
                          labels_for(app.settings.ui_language), harness.shell, size,
                          browse_view(app));
            },
            mouse, down);
        // After both steps, comments.json holds whatever this frame changed. A test can read the
        // file right after any frame.
        write_changed_files(app); // as the frame driver does after drawing
        wait_until_written(app);  // as if the writer's event woke the next frame at once
    }

    // The input clock of these frames: ImGui's own, which advances with each frame.
    static double card_clock() { return ImGui::GetTime(); }

    // The rectangle the shell recorded for `name` in the last frame.
    ImRect control(const char* name) const { return harness.shell.rect(name); }

    void click(const char* name) {
        // A first frame lays the controls out, so the centre is known before the press.
        frame();
        const ImVec2 centre = control(name).GetCenter();
        // A click needs the button down in one frame and up in the next, both over the control.
        frame(centre, true);
        frame(centre, false);
    }
    void type(const char* text) {
        // The characters are queued and reach the focused widget in the frame that follows.
        ImGui::GetIO().AddInputCharactersUTF8(text);
        frame();
    }
    void press(ImGuiKey key, bool ctrl = false) {
        // The key and Ctrl are held for exactly one frame, so Ctrl+V pastes once and Ctrl+End
        // moves once. Releasing them afterwards keeps later frames from seeing them still down.
        ImGuiIO& io = ImGui::GetIO();
        io.KeyCtrl = ctrl;
        io.KeysDown[io.KeyMap[key]] = true;
        frame();
        io.KeysDown[io.KeyMap[key]] = false;
        io.KeyCtrl = false;
    }

    Notes notes_on_disk() const {
        // A missing or unparsable file reads as empty notes.
        return parse_notes(read_text(dir / "comments.json")).value_or(Notes{});
    }
    bool counter_shows(const std::string& text, ImU32 color) const {
        // The counter is 11-point text. Its colour tells a count within the limit (tertiary) from
        // one over it (over_limit).
        return !text_origins(text, 11, color).empty();
    }
    // What can be seen of the note's characters: each glyph of the editor's text as the
    // renderer's clipping leaves it, those clipped away entirely left out.
    std::vector<ImRect> visible_note_glyphs() const {
        const ImRect editor = control("note_editor");
        std::vector<ImRect> visible;
        for (const DrawnGlyph& glyph : drawn_glyphs()) {
            // Only 17-point glyphs in the text colour that touch the editor count. The
            // tertiary-coloured hint is left out.
            if (std::abs(glyph.size - notes_text_size) > 0.01f || glyph.color != palette::text ||
                !editor.Overlaps(glyph.rect))
                continue;
            ImRect part = glyph.rect;
            // What the clip rectangle leaves of the glyph. A glyph scrolled fully out of view has
            // an empty rectangle and is dropped.
            part.ClipWith(glyph.clip);
            if (part.Min.x < part.Max.x && part.Min.y < part.Max.y)
                visible.push_back(part);
        }
        return visible;
    }
    // The length in code points of the text the active editor holds for itself.
    int editor_length() const {
        const EditableText* editing = active_text_editing();
        // −1 when no editor is active, so it cannot be mistaken for an active but empty editor.
        return editing ? static_cast<int>(count_code_points(editing->text)) : -1;
    }
};

TEST_F(Card, FadesInOverAFifthOfASecond) {
    const ImRect area(origin, ImVec2(origin.x + size.x, origin.y + size.y));
    // The fade test identifies strip vertices by this accent colour.
    const ImU32 accent = palette::opaque_accent(palette::level_accent(Level::A2));
    // The toolkit rounds some colours to the nearest step and truncates others.
    const auto close_to = [](ImU32 alpha, int expected) {
        // Allows one alpha step either way: 0.045 s of a 0.18 s fade gives 255 × 0.25 = 63.75,
        // which may come out as 63 or 64.
        return std::abs(static_cast<int>(alpha) - expected) <= 1;
    };
    struct Case {
        double elapsed;
        int alpha; // 0: nothing of the card is drawn at all
    } cases[] = {{0, 0}, {0.045, 64}, {0.09, 128}, {0.18, 255}, {5, 255}, {NAN, 255}};
    for (const Case& c : cases) {
        // Set inside the frame because the clock advances with each frame. A value set before the
        // frame would be off by one frame's step.
        before_card = [&] { app.card_changed_at = card_clock() - c.elapsed; };
        frame();
        const std::vector<DrawnVertex> all = drawn_vertices();
        std::vector<DrawnVertex> inside;
        for (const DrawnVertex& v : all)
            if (area.Contains(v.pos))
                inside.push_back(v);
        // At the fade's start every vertex in the area must be fully transparent. Drawing nothing
        // there also passes.
        if (c.alpha == 0) {
            for (const DrawnVertex& v : inside)
                EXPECT_EQ(alpha_of(v.col), 0u) << "elapsed " << c.elapsed;
            continue;
        }
        // The frame's fill, the accent strip and the phrase carry the same opacity.
        int fill_vertices = 0, strip_vertices = 0;
        for (const DrawnVertex& v : inside) {
            // Skips alpha-0 vertices, which can appear at any stage of the fade.
            if (alpha_of(v.col) == 0)
                continue; // the soft outer edges of anti-aliased shapes
            if (rgb_of(v.col) == rgb_of(palette::widget_fill)) {
                ++fill_vertices;
                EXPECT_PRED2(close_to, alpha_of(v.col), c.alpha) << "frame, elapsed " << c.elapsed;
            } else if (rgb_of(v.col) == rgb_of(accent) && v.pos.x < area.Min.x + 8) {
                ++strip_vertices;
                EXPECT_PRED2(close_to, alpha_of(v.col), c.alpha) << "strip, elapsed " << c.elapsed;
            }
        }
        EXPECT_GT(fill_vertices, 0) << c.elapsed;
        EXPECT_GT(strip_vertices, 0) << c.elapsed;
        std::size_t phrases = 0;
        // text_origins matches colour exactly, so each alpha within one step is tried. Exactly one
        // of them should find the phrase, e.g. 254 or 255 for the opaque cases.
        for (int alpha = std::max(0, c.alpha - 1); alpha <= std::min(255, c.alpha + 1); ++alpha)
            phrases += text_origins("Buenos días", 52,
                                    rgb_of(palette::text) |
                                        (static_cast<ImU32>(alpha) << IM_COL32_A_SHIFT))
                           .size();
        EXPECT_EQ(phrases, 1u) << "phrase, elapsed " << c.elapsed;
    }
}

TEST_F(Card, FrameStripAndScrollAreaFillTheArea) {
    frame();
    const std::vector<DrawnVertex> all = drawn_vertices();
    const ImRect area(origin, ImVec2(origin.x + size.x, origin.y + size.y));
    EXPECT_EQ(control("card").Min, area.Min);
    EXPECT_EQ(control("card").Max, area.Max);

    // The frame: #1A1A24, all four corners rounded by 16.
    const std::vector<DrawnVertex> fill = of_color(all, palette::widget_fill);
    const ImRect frame_box = bounds(fill);
    EXPECT_TRUE(near(frame_box.Min, area.Min, 1) && near(frame_box.Max, area.Max, 1));
    expect_rounded_top_left(fill, area.Min, 16, "card frame");
    // A square corner would put a vertex on the corner; the frame rounds every corner.
    EXPECT_FALSE(has_vertex_near(fill, area.Max, 4)) << "bottom-right corner rounded too";

    // Inner margins 18 left, 16 right, none above or below; the scroll area takes it all.
    const ImRect scroll = control("card_scroll");
    // 18 points from the left, 16 from the right, flush at top and bottom.
    EXPECT_EQ(scroll.Min, ImVec2(area.Min.x + 18, area.Min.y));
    EXPECT_EQ(scroll.Max, ImVec2(area.Max.x - 16, area.Max.y));
    // The phrase starts exactly at the scroll area's left edge.
    EXPECT_EQ(text_origin("Buenos días", 52, palette::text).x, scroll.Min.x);

    // The strip: 6 wide over the frame's whole height, in the opaque accent, drawn
    // after the frame, rounded on its left corners only.
    const ImU32 accent = palette::opaque_accent(palette::level_accent(Level::A2));
    EXPECT_EQ(accent, palette::rgb(0x33, 0x7F, 0xCC));
    // Accent vertices are searched in a band one point wider than the area on three sides and 8
    // points in, so the badge's accent outline further right is excluded.
    const std::vector<DrawnVertex> strip = of_color(
        all, accent, ImRect(area.Min.x - 1, area.Min.y - 1, area.Min.x + 8, area.Max.y + 1));
    ASSERT_FALSE(strip.empty());
    const ImRect strip_box = bounds(strip);
    EXPECT_TRUE(near(strip_box.Min, area.Min, 0.6f));
    EXPECT_TRUE(near(strip_box.Max, ImVec2(area.Min.x + 6, area.Max.y), 0.6f));
    EXPECT_TRUE(has_vertex_near(strip, ImVec2(area.Min.x + 6, area.Min.y), 0.8f))
        << "top-right corner square";
    EXPECT_TRUE(has_vertex_near(strip, ImVec2(area.Min.x + 6, area.Max.y), 0.8f))
        << "bottom-right corner square";
    EXPECT_FALSE(has_vertex_near(strip, area.Min, 1.2f)) << "top-left corner rounded";
    EXPECT_FALSE(has_vertex_near(strip, ImVec2(area.Min.x, area.Max.y), 1.2f))
        << "bottom-left corner rounded";
    // Draw lists are rendered in order, each in the order of its vertices.
    EXPECT_TRUE(std::pair(strip.front().list, strip.front().at) >
                std::pair(fill.back().list, fill.back().at))
        << "painted over the frame";

    // A short card still claims the whole scroll area, and nothing needs scrolling.
    frame(); // the toolkit sizes a window's content from its previous frame
    int scroll_windows = 0;
    // Child windows carry their parents' path separated by '/'. When a name has no '/', rfind
    // gives npos and npos + 1 wraps to 0, so the whole name is used.
    for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows)
        if (const std::string_view name(window->Name);
            name.substr(name.rfind('/') + 1).starts_with("card_scroll_")) {
            // Content as tall as the card and nothing to scroll, even though the short card's
            // texts end well above the bottom.
            EXPECT_EQ(window->ContentSize.y, size.y);
            EXPECT_EQ(window->ScrollMax.y, 0);
            ++scroll_windows;
        }
    EXPECT_EQ(scroll_windows, 1);
}

TEST_F(Card, HeaderRowCentresBadgeCategoryAndPosition) {
    // Index 0 of three, so the position reads "1/3".
    app.settings.index = 0;
    frame();
    const std::vector<DrawnVertex> all = drawn_vertices();
    const ImRect scroll = control("card_scroll");
    const ImU32 accent = palette::opaque_accent(palette::level_accent(Level::A2));
    const ImU32 tint = palette::accent_tint(palette::level_accent(Level::A2));
    EXPECT_EQ(tint, palette::rgb(0x33, 0x7F, 0xCC, 36));

    // The badge: 1-point accent outline around a tinted fill, rounded by 6, margins 10 and 4.
    const ImVec2 level_size = text_size("A2", {.size = 18});
    // 24 below the area's top. Width is the label plus 10 on each side; height is the label plus 4
    // above and below.
    const ImRect badge(
        ImVec2(scroll.Min.x, scroll.Min.y + 24),
        ImVec2(scroll.Min.x + level_size.x + 20, scroll.Min.y + 24 + level_size.y + 8));
    EXPECT_EQ(control("level_badge").Min, badge.Min);
    EXPECT_EQ(control("level_badge").Max, badge.Max);
    const std::vector<DrawnVertex> badge_fill = of_color(all, tint);
    const ImRect fill_box = bounds(badge_fill);
    EXPECT_TRUE(near(fill_box.Min, badge.Min, 1) && near(fill_box.Max, badge.Max, 1));
    expect_rounded_top_left(badge_fill, badge.Min, 6, "badge");
    // A 1-point line along the badge's edge: its soft sides reach one point out.
    const ImRect outline_box = bounds(of_color(
        all, accent,
        ImRect(ImVec2(scroll.Min.x - 4, scroll.Min.y), ImVec2(scroll.Max.x, badge.Max.y + 5))));
    EXPECT_TRUE(near(outline_box.Min, ImVec2(badge.Min.x - 1, badge.Min.y - 1), 0.01f));
    EXPECT_TRUE(near(outline_box.Max, ImVec2(badge.Max.x + 1, badge.Max.y + 1), 0.01f));
    const ImVec2 level_at = text_origin("A2", 18, accent);
    EXPECT_EQ(level_at, ImVec2(badge.Min.x + 10, badge.Min.y + 4));

    // Category after space 10; the position at the row's right end; all centred on the row.
    const ImVec2 category_at = text_origin("Saludos", 18, palette::text_secondary);
    // The category starts 18 past the badge's right edge: the 10-point space plus 8 more.
    EXPECT_EQ(category_at.x, badge.Max.x + 8 + 10);
    const ImVec2 position_at = text_origin("1/3", 17, palette::text_tertiary);
    // Right-aligned: origin plus width ends on the scroll area's right edge.
    EXPECT_FLOAT_EQ(position_at.x + text_size("1/3", {.size = 17}).x, scroll.Max.x);
    const float row_centre = badge.GetCenter().y;
    // A line's centre lies about half its size below its origin: 18 / 2 = 9 for the category and
    // 17 / 2 = 8.5 for the position, each within a point of the badge's centre.
    EXPECT_NEAR(category_at.y + 9, row_centre, 1);
    EXPECT_NEAR(position_at.y + 8.5f, row_centre, 1);
}

TEST_F(Card, PositionTextCountsFromOneWithoutSeparators) {
    std::vector<Expression> many;
    // 1234 entries, enough to show that no thousands separator is inserted.
    for (int i = 0; i < 1234; ++i)
        many.push_back(testing::entry("frase " + std::to_string(i)));
    struct Case {
        std::size_t count, index;
        const char* text;
    } cases[] = {{1, 0, "1/1"}, {1234, 1233, "1234/1234"}, {1234, 41, "42/1234"}};
    for (const Case& c : cases) {
        // Each case starts a new app on the first `count` entries. The cast gives the iterator
        // offset a signed type.
        start(std::vector<Expression>(many.begin(), many.begin() + static_cast<long>(c.count)));
        app.settings.index = c.index;
        frame();
        EXPECT_EQ(text_origins(c.text, 17, palette::text_tertiary).size(), 1u) << c.text;
    }
}

TEST_F(Card, ColumnStacksItsTextsWithTheirGaps) {
    struct Case {
        const char* name;
        bool transcription, translation, examples;
    } cases[] = {
        {"everything", true, true, true},      {"no transcription", false, true, true},
        {"no translation", true, false, true}, {"neither", false, false, true},
        {"no examples", true, true, false},
    };
    for (const Case& c : cases) {
        start({expression(
            "Buenos días", "Good morning", Level::A2,
            c.examples ? std::vector<Example>{{"Buenos días, señora.", "Good morning, madam."},
                                              {"¡Buenos días a todos!", "Good morning, everyone!"}}
                       : std::vector<Example>{})});
        app.settings.show_transcription = c.transcription;
        app.settings.show_translation = c.translation;
        frame();
        const std::vector<DrawnVertex> all = drawn_vertices();
        const ImRect scroll = control("card_scroll");
        const float top = scroll.Min.y;
        const std::vector<float> separators = separator_heights(all, scroll);
        // One separator below the header, one below the phrase block, and a third above the
        // examples only when there are examples.
        ASSERT_EQ(separators.size(), c.examples ? 3u : 2u) << c.name;

        // Space 24, the 26-point header row, space 20, separator, space 28, the phrase.
        const float first_line = top + 24 + 26 + spacing + 20;
        EXPECT_NEAR(separators[0], first_line, line_tolerance) << c.name;
        // The phrase's top is top + 73 + 3 + 28 = top + 104.
        const float phrase = first_line + spacing + 28;
        EXPECT_EQ(text_origin("Buenos días", 52, palette::text).y, phrase) << c.name;

        // Space 10, the transcription if shown, space 24, separator, space 24.
        float below = phrase + 52 + spacing + 10;
        const std::vector<ImVec2> transcription =
            text_origins("/bwe.nos/", 23, palette::text_secondary);
        ASSERT_EQ(transcription.size(), c.transcription ? 1u : 0u) << c.name;
        if (c.transcription) {
            EXPECT_EQ(transcription[0].y, below) << c.name;
            below += 23 + spacing;
        }
        // The second separator comes 24 below the transcription, or 24 below the phrase block when
        // no transcription is shown.
        EXPECT_NEAR(separators[1], below + 24, line_tolerance) << c.name;
        below += 24 + spacing + 24;

        const std::vector<ImVec2> translation =
            text_origins("Good morning", 31, palette::text_soft);
        ASSERT_EQ(translation.size(), c.translation ? 1u : 0u) << c.name;
        if (c.translation) {
            EXPECT_EQ(translation[0].y, below) << c.name;
            below += 31 + spacing;
        }

        const std::vector<ImVec2> heading = text_origins("Examples", 18, palette::text_secondary);
        ASSERT_EQ(heading.size(), c.examples ? 1u : 0u) << c.name;
        if (c.examples) {
            EXPECT_NEAR(separators[2], below + 28, line_tolerance) << c.name;
            EXPECT_EQ(heading[0].y, below + 28 + spacing + 20) << c.name;
            // Each example adds 10 padding + 20 sentence + 3 + 2 + 17 translation + 10 padding + 3
            // + 8 gap = 73 points, so two add 146.
            below = heading[0].y + 18 + spacing + 12 +
                    2 * (10 + 20 + spacing + 2 + 17 + 10 + spacing + 8);
        }
        // Space 16, then the note box with its heading 12 below its top.
        EXPECT_EQ(text_origin("Notes", 12, palette::text_secondary).y, below + 16 + 12) << c.name;
    }
}

TEST_F(Card, ExamplesSitInTheirBoxes) {
    // The heading label differs by language; the boxes must sit the same way under either.
    for (const UILanguage language : {UILanguage::English, UILanguage::Spanish}) {
        app.settings.ui_language = language;
        frame();
        const std::vector<DrawnVertex> all = drawn_vertices();
        const ImRect scroll = control("card_scroll");
        const ImVec2 heading =
            text_origin(labels_for(language).examples_heading, 18, palette::text_secondary);

        // The first box starts 12 below the heading's line.
        float box_top = heading.y + 18 + spacing + 12;
        const std::vector<DrawnVertex> box_fill = of_color(all, palette::box_fill);
        const char* const sentences[][2] = {{"Buenos días, señora.", "Good morning, madam."},
                                            {"¡Buenos días a todos!", "Good morning, everyone!"}};
        for (const auto& pair : sentences) {
            expect_rounded_top_left(box_fill, ImVec2(scroll.Min.x, box_top), 8, pair[0]);
            const ImVec2 spanish = text_origin(pair[0], 20, palette::text_soft, FontStyle::italic);
            // Inner padding of 14 on the left and 10 on top.
            EXPECT_EQ(spanish, ImVec2(scroll.Min.x + 14, box_top + 10)) << pair[0];
            const ImVec2 english = text_origin(pair[1], 17, palette::text_tertiary);
            EXPECT_EQ(english, ImVec2(scroll.Min.x + 14, spanish.y + 20 + spacing + 2)) << pair[1];
            // Sized by its content: the box ends 14 after its longer sentence.
            const float right = scroll.Min.x + 14 +
                                std::max(text_size(pair[0], {FontStyle::italic, 20}).x,
                                         text_size(pair[1], {.size = 17}).x) +
                                14;
            // With a rounding of 8, the top edge's last vertex before the arc lies 8 left of the
            // box's right end.
            EXPECT_TRUE(has_vertex_near(box_fill, ImVec2(right - 8, box_top), 1)) << pair[0];
            // The next box starts 8 below this one's bottom padding.
            box_top = english.y + 17 + 10 + spacing + 8;
        }
        // Because text_origins also matches the start of longer texts, a Spanish sentence drawn in
        // the regular face would be found here.
        EXPECT_TRUE(text_origins("Buenos", 20, palette::text_soft).empty())
            << "the Spanish sentence is italic";
    }
}

TEST_F(Card, NoteBoxHoldsAFiveRowEditorAndTheCounter) {
    frame();
    const std::vector<DrawnVertex> all = drawn_vertices();
    const ImRect scroll = control("card_scroll");
    const ImVec2 heading = text_origin("Notes", 12, palette::text_secondary);
    // The heading is indented 16 into the box.
    EXPECT_EQ(heading.x, scroll.Min.x + 16);
    const ImVec2 box_corner(scroll.Min.x, heading.y - 12);
    expect_rounded_top_left(of_color(all, palette::box_fill), box_corner, 10, "note box");

    // Full width inside the box's margins; five rows of the 17-point "notes" style plus 8 above and
    // below.
    const ImRect editor = control("note_editor");
    // The editor starts 6 below the heading line of 12 plus the gap.
    EXPECT_EQ(editor.Min, ImVec2(scroll.Min.x + 16, heading.y + 12 + spacing + 6));
    EXPECT_EQ(editor.GetWidth(), scroll.GetWidth() - 32);
    // 5 × 17 + 16 = 101 points.
    EXPECT_EQ(editor.GetHeight(), 5 * 17 + 16);
    EXPECT_EQ(text_origin("Write your notes about this expression...", 17, palette::text_tertiary),
              ImVec2(editor.Min.x + 10, editor.Min.y + 8));

    // The counter: right-aligned 4 below the editor; the box ends 12 below it.
    const ImVec2 counter = text_origin("0/2000", 11, palette::text_tertiary);
    // Right-aligned 16 in from the scroll area's edge, matching the box's inner margin.
    EXPECT_FLOAT_EQ(counter.x + text_size("0/2000", {.size = 11}).x, scroll.Max.x - 16);
    EXPECT_EQ(counter.y, editor.Max.y + spacing + 4);
    const ImRect note_box =
        bounds(of_color(all, palette::box_fill, ImRect(box_corner, scroll.Max)));
    EXPECT_NEAR(note_box.Max.y, counter.y + 11 + 12, 1);
    EXPECT_NEAR(note_box.Max.x, scroll.Max.x, 1) << "the box takes the whole width";

    // What is typed shows in the "notes" style.
    click("note_editor");
    // The text arrives in type()'s frame; the extra frame then draws it.
    type("Hola");
    frame();
    EXPECT_EQ(text_origin("Hola", 17, palette::text), ImVec2(editor.Min.x + 10, editor.Min.y + 8));
    EXPECT_TRUE(text_origins("Write", 17, palette::text_tertiary).empty()) << "no hint over a note";
}

TEST_F(Card, ScrollAreaScrollsTheContentVertically) {
    size = ImVec2(500, 300);
    frame();
    frame();
    const float before = text_origin("Buenos días", 52, palette::text).y;
    ImGuiIO& io = ImGui::GetIO();
    io.MouseWheel = -1;
    // The wheel is read only with the mouse over the scroll area. It is reset so the next frame
    // scrolls no further.
    frame(control("card_scroll").GetCenter());
    io.MouseWheel = 0;
    frame(control("card_scroll").GetCenter());
    const ImRect scroll = control("card_scroll");
    EXPECT_EQ(scroll.GetHeight(), 300) << "the area keeps its size";
    EXPECT_LT(text_origin("Buenos días", 52, palette::text).y, before);
}

TEST_F(Card, TypingStoresTheNoteAndWritesTheFileAtOnce) {
    click("note_editor");
    type("M");
    // One typed character is stored and on disk by the end of its frame.
    EXPECT_EQ(app.notes, (Notes{{"Buenos días", "M"}}));
    EXPECT_EQ(notes_on_disk(), app.notes);
    type("e gusta");
    EXPECT_EQ(app.notes, (Notes{{"Buenos días", "Me gusta"}}));
    EXPECT_EQ(notes_on_disk(), app.notes);
    EXPECT_TRUE(counter_shows("8/2000", palette::text_tertiary));

    // Frames without a change write nothing.
    std::filesystem::remove(dir / "comments.json");
    frame();
    frame();
    EXPECT_FALSE(std::filesystem::exists(dir / "comments.json"));
}

TEST_F(Card, AFailedSaveShowsWithTheEditorUntilASaveSucceeds) {
    const std::filesystem::path folder = dir / "notes";
    // The file lies in a folder that does not exist, so every save fails until the folder is
    // created.
    app.notes_file = saved_file(DataFile{folder / "comments.json", false});
    click("note_editor");
    type("a");
    EXPECT_EQ(app.notes, (Notes{{"Buenos días", "a"}})) << "kept in memory";
    // One more frame so the failed save's warning is drawn.
    frame(); // the outcome of a save shows from the next frame

    const struct {
        UILanguage language;
        const char* warning;
    } languages[] = {
        {UILanguage::English, "Not saved: the folder is gone"},
        {UILanguage::Spanish, "No guardado: la carpeta ya no existe"},
    };
    for (const auto& l : languages) {
        app.settings.ui_language = l.language;
        frame();
        ASSERT_TRUE(harness.shell.has("note_not_saved")) << l.warning;
        const ImRect warning = control("note_not_saved"), counter = control("note_counter");
        // Compared without spaces, since spaces are not drawn as glyphs.
        EXPECT_EQ(text_in(warning), without_spaces(l.warning));
        for (const DrawnGlyph& glyph : glyphs_in(warning))
            EXPECT_EQ(glyph.color, palette::over_limit) << l.warning;
        EXPECT_EQ(warning.Min.x, control("note_editor").Min.x) << "left, on the counter's row";
        EXPECT_EQ(warning.Min.y, counter.Min.y);
        EXPECT_LT(warning.Max.x, counter.Min.x);
    }

    // Each change tries again; the first that lands takes the warning away.
    type("b");
    frame();
    EXPECT_TRUE(harness.shell.has("note_not_saved")) << "still failing";
    // Creating the folder lets the next change's save succeed.
    std::filesystem::create_directory(folder);
    type("c");
    frame();
    EXPECT_EQ(parse_notes(read_text(folder / "comments.json")), (Notes{{"Buenos días", "abc"}}));
    EXPECT_FALSE(harness.shell.has("note_not_saved"));
}

TEST_F(Card, AWarningTooLongForItsRowWrapsAndTheBoxGrowsBelowIt) {
    // A 260-point card leaves too little room beside the counter for the Spanish warning on one
    // line.
    size = ImVec2(260, 1200);
    app.notes_file = saved_file(DataFile{dir / "gone" / "comments.json", false});
    app.settings.ui_language = UILanguage::Spanish;
    click("note_editor");
    type("a");
    frame();
    const ImRect warning = control("note_not_saved"), counter = control("note_counter");
    EXPECT_LT(warning.Max.x, counter.Min.x) << "wrapped before the counter";
    // More than 1.5 counter heights, so the warning takes at least two lines.
    EXPECT_GT(warning.GetHeight(), counter.GetHeight() * 1.5f) << "over more than one line";
    const ImRect scroll = control("card_scroll");
    // The box is searched from 200 above the counter down to the scroll area's bottom, which
    // covers the note box's lower edge.
    const ImRect note_box =
        bounds(of_color(drawn_vertices(), palette::box_fill,
                        ImRect(ImVec2(scroll.Min.x, counter.Min.y - 200), scroll.Max)));
    EXPECT_NEAR(note_box.Max.y, warning.Max.y + 12, 1) << "the box ends 12 below the warning";
}

TEST_F(Card, ANoteThatBecomesBlankIsRemoved) {
    struct Case {
        const char* name;
        std::vector<const char*> typed; // "\b" presses Backspace
    } cases[] = {
        {"deleting the last character", {"a", "\b"}},
        {"a single space into an empty editor", {" "}},
        {"spaces and a line break at once", {" \n  "}},
    };
    for (const Case& c : cases) {
        start({testing::entry("Hola", "Hello")});
        // Another entry's note in memory and on disk. The write that drops the blank note must
        // keep it.
        write_text(dir / "comments.json", R"({"notes": {"Otra": "se queda"}})");
        app.notes = {{"Otra", "se queda"}};
        click("note_editor");
        // Removed after the click, so the file read later can only have come from the edits.
        std::filesystem::remove(dir / "comments.json");
        for (const char* typed : c.typed) {
            if (std::string_view(typed) == "\b")
                press(ImGuiKey_Backspace);
            else
                type(typed);
        }
        EXPECT_EQ(app.notes, (Notes{{"Otra", "se queda"}})) << c.name;
        // The file is rewritten without the blank note's key, and the other note is kept.
        EXPECT_EQ(notes_on_disk(), app.notes) << c.name << ": written without the key";
        frame();
        // Once the note is removed, the editor is emptied too and the hint returns.
        EXPECT_EQ(editor_length(), 0) << c.name << ": the editor is empty again";
        EXPECT_FALSE(text_origins("Write", 17, palette::text_tertiary).empty()) << c.name;
        type("b");
        // "b" alone, not " b": the editor kept nothing of the removed blank text.
        EXPECT_EQ(app.notes.at("Hola"), "b") << c.name << ": nothing blank is left before it";
    }
}

TEST_F(Card, SurroundingSpacesOfAVisibleNoteAreKept) {
    click("note_editor");
    for (const char* key : {" ", "x", " "})
        type(key);
    // A lone space is a blank note and is removed at once. After "x" the trailing space is part of
    // a visible note and stays.
    EXPECT_EQ(app.notes.at("Buenos días"), "x ")
        << "the lone leading space went, the trailing one stays";
    ImGui::SetClipboardText("  con espacios \n");
    // Ctrl+V pastes the clipboard. Its leading spaces and closing line break are kept because the
    // note already has visible text.
    press(ImGuiKey_V, true);
    EXPECT_EQ(app.notes.at("Buenos días"), "x   con espacios \n");
    EXPECT_EQ(notes_on_disk(), app.notes);
}

TEST_F(Card, PastedTextIsCutToTheLimit) {
    std::string pasted;
    // 2500 two-byte "é" are 5000 bytes, so the limit of 2000 counts code points: 4000 bytes are
    // kept.
    for (int i = 0; i < 2500; ++i)
        pasted += "é";
    click("note_editor");
    ImGui::SetClipboardText(pasted.c_str());
    press(ImGuiKey_V, true);
    // In the paste's own frame the counter still shows the full 2500 code points, in the
    // over-limit colour.
    EXPECT_TRUE(counter_shows("2500/2000", palette::over_limit))
        << "the whole paste is counted in its frame";
    const std::string kept(first_code_points(pasted, 2000));
    // EXPECT_TRUE instead of EXPECT_EQ, so a failure prints the code-point count rather than
    // thousands of bytes.
    EXPECT_TRUE(app.notes.at("Buenos días") == kept)
        << count_code_points(app.notes.at("Buenos días"));
    EXPECT_TRUE(notes_on_disk().at("Buenos días") == kept);

    std::filesystem::remove(dir / "comments.json");
    // The next frame shows the stored 2000 code points in the editor, counted in the normal
    // colour.
    frame();
    EXPECT_TRUE(counter_shows("2000/2000", palette::text_tertiary));
    EXPECT_EQ(editor_length(), 2000) << "the editor shows what was stored";
    EXPECT_FALSE(visible_note_glyphs().empty()) << "scrolled to the end of the cut text";
    frame();
    // Replacing the editor's text with the cut note is not itself a change, so nothing is written.
    EXPECT_FALSE(std::filesystem::exists(dir / "comments.json")) << "no change, no write";
}

// However far the editor scrolls, its text shows only inside its margins (10 left and
// right, 8 top and bottom).
TEST_F(Card, EditorTextStaysInsideItsMargins) {
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"eight lines, scrolled down to the last",
         "uno\ndos\ntres\ncuatro\ncinco\nseis\nsiete\nocho"},
        {"one long line, scrolled to its end", std::string(300, 'm')},
        {"a long line, back at its start", std::string(300, 'w') + "\n"},
    };
    for (const Case& c : cases) {
        start({expression("Buenos días", "Good morning", Level::A2, {})});
        click("note_editor");
        type(c.text.c_str());
        frame();
        ImRect inner = control("note_editor");
        // Negative expansion shrinks the rectangle by 10 at the sides and 8 at top and bottom.
        inner.Expand(ImVec2(-10, -8));
        const std::vector<ImRect> visible = visible_note_glyphs();
        EXPECT_FALSE(visible.empty()) << c.name;
        for (const ImRect& part : visible)
            EXPECT_TRUE(inner.Contains(part))
                << c.name << ": a glyph shows at (" << part.Min.x << ", " << part.Min.y << ")-("
                << part.Max.x << ", " << part.Max.y << "), inside margins (" << inner.Min.x << ", "
                << inner.Min.y << ")-(" << inner.Max.x << ", " << inner.Max.y << ")";
    }
}

TEST_F(Card, ALongNoteFromTheFileIsCutOnlyWhenEdited) {
    std::string long_note;
    for (int i = 0; i < 2100; ++i)
        long_note += static_cast<char>('a' + i % 26);
    // Written before start() so the new app loads it.
    write_text(dir / "comments.json", format_notes({{"Buenos días", long_note}}));
    start({expression("Buenos días", "Good morning", Level::A2, {})});
    ASSERT_TRUE(app.notes.at("Buenos días") == long_note);

    click("note_editor");
    frame();
    // Opening a note over the limit shows it whole and neither cuts nor writes it.
    EXPECT_EQ(editor_length(), 2100) << "shown in full";
    EXPECT_TRUE(counter_shows("2100/2000", palette::over_limit));
    EXPECT_TRUE(app.notes.at("Buenos días") == long_note);
    EXPECT_TRUE(read_text(dir / "comments.json") == format_notes({{"Buenos días", long_note}}))
        << "not written";

    // Ctrl+End moves the cursor to the very end, so Backspace removes the last character.
    press(ImGuiKey_End, true); // the click put the cursor where it landed in the wrapped text
    press(ImGuiKey_Backspace);
    EXPECT_TRUE(counter_shows("2099/2000", palette::over_limit));
    // The first edit cuts the stored note to 2000 characters, while the editor still holds 2099.
    EXPECT_TRUE(app.notes.at("Buenos días") == long_note.substr(0, 2000))
        << app.notes.at("Buenos días").size();
    EXPECT_TRUE(notes_on_disk().at("Buenos días") == long_note.substr(0, 2000));
}

TEST_F(Card, EntriesWithTheSameSpanishTextShareOneNote) {
    // Two entries share the Spanish "Hola", so they share one note.
    start({testing::entry("Hola", "Hello", Level::A1),
           testing::entry("Hola", "Hi there", Level::B1)});
    click("note_editor");
    type("informal");
    // A direct index change; the frame's own last_index update starts no fade.
    app.settings.index = 1;
    frame();
    EXPECT_TRUE(counter_shows("8/2000", palette::text_tertiary));
    EXPECT_EQ(text_origins("informal", 17, palette::text).size(), 1u);
    type("!");
    EXPECT_EQ(app.notes, (Notes{{"Hola", "informal!"}}));
    EXPECT_EQ(notes_on_disk(), app.notes);
}

TEST_F(Card, EditorFollowsTheCardWhileBeingTypedIn) {
    click("note_editor");
    type("primera");
    // The new card's note is empty, and the editor, still focused, shows it.
    app.settings.index = 1; // e.g. the timer moves on while the editor keeps focus
    frame();
    EXPECT_EQ(editor_length(), 0) << "the new card's (empty) note";
    type("z");
    // Each card keeps what was typed on it.
    EXPECT_EQ(app.notes, (Notes{{"Buenos días", "primera"}, {"Hola", "z"}}));
}

TEST_F(Card, EscapeKeepsWhatWasTyped) {
    click("note_editor");
    type("abc");
    // Escape leaves the editor, and the text stays as typed.
    press(ImGuiKey_Escape);
    frame();
    EXPECT_EQ(app.notes, (Notes{{"Buenos días", "abc"}}));
    EXPECT_EQ(notes_on_disk(), app.notes);
}

} // namespace
} // namespace dravelo

namespace dravelo {
namespace {

// Through the frame driver and the normal layout: the fade follows the index only.
TEST(CardInTheProgram, FadesInAfterEveryMoveButNotAfterAShuffleInPlace) {
    TempDir dir;
    Harness harness;
    // Unlike the fixture's frames, harness.frame(app) runs the frame driver, so index moves are
    // noticed and fades start.
    DraveloApp app = create_app(
        {testing::entry("uno"), testing::entry("dos"), testing::entry("tres")}, dir.path);
    // The distinct alpha values of the card frame's fill, ignoring alpha 0. An empty set means
    // nothing of the fill is visible.
    const auto card_fill_alphas = [&] {
        std::set<ImU32> alphas;
        const ImRect card = harness.shell.controls.at("card");
        for (const DrawnVertex& v : drawn_vertices())
            if (card.Contains(v.pos) && rgb_of(v.col) == rgb_of(palette::widget_fill) &&
                alpha_of(v.col) > 0)
                alphas.insert(alpha_of(v.col));
        return alphas;
    };
    // Enough frames for the first card's fade to finish.
    for (int i = 0; i < 30; ++i)
        harness.frame(app);
    EXPECT_EQ(card_fill_alphas(), std::set<ImU32>{255}) << "settled";

    FrameInput right;
    right.keys.right = true;
    harness.frame(app, right);
    ASSERT_EQ(app.settings.index, 1u);
    // In the frame of the move, the new card is not visible at all.
    EXPECT_EQ(card_fill_alphas(), std::set<ImU32>{}) << "transparent right after the move";
    // One 0.18-second step is a whole fade, so the next frame is fully opaque.
    harness.frame_seconds = 0.18;
    harness.frame(app);
    EXPECT_EQ(card_fill_alphas(), std::set<ImU32>{255}) << "opaque 0.18 s later";

    FrameInput left;
    left.keys.left = true;
    harness.frame(app, left);
    ASSERT_EQ(app.settings.index, 0u);
    // frame_seconds is still 0.18, so one frame settles the fade.
    harness.frame(app); // 0.18 s later: settled again
    harness.frame_seconds = 1.0 / 60;
    FrameInput shuffle;
    shuffle.keys.s = true;
    // S shuffles. The index stays at 0, and with it the card's full opacity.
    harness.frame(app, shuffle);
    ASSERT_EQ(app.settings.index, 0u) << "a shuffle ends on the first card";
    EXPECT_EQ(card_fill_alphas(), std::set<ImU32>{255})
        << "a shuffle that keeps the index does not fade";
}

} // namespace
} // namespace dravelo
