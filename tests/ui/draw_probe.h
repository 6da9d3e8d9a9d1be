// Running a frame that draws only the given widgets, and reading back what a frame drew:
// its vertices, its glyphs and the texts they make.
#pragma once

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "data/expression.h"
#include "theme/fonts.h"

namespace dravelo::testing {

// One frame with a plain window over the display in which `draw` runs.
template <class Draw>
void draw_frame(Draw draw, ImVec2 mouse = ImVec2(-1000, -1000), bool mouse_down = false) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = mouse;
    io.MouseDown[0] = mouse_down;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("probe", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    draw();
    ImGui::End();
    ImGui::Render();
}

// The draw data of the last rendered frame, or none when no frame was rendered since.
inline const ImDrawData* last_draw_data() {
    const ImDrawData* data = ImGui::GetDrawData();
    return data != nullptr && data->Valid ? data : nullptr;
}

// The window that owns a draw list; ImGui's own lists have no window.
inline std::string_view owner_of(const ImDrawList* list) {
    return list->_OwnerName != nullptr ? list->_OwnerName : "";
}

struct DrawnVertex {
    ImVec2 pos;
    ImVec2 uv;
    ImU32 col;
    int list;                // its draw list's place in the drawing order
    int at;                  // and its own place in that list
    std::string_view window; // the name of the window that drew it
    ImRect clip;             // what of it the renderer lets through
};

// Whether a vertex belongs to a shape (a fill, an outline, a line) rather than to a
// glyph or a picture: shapes take the atlas's white pixel or its line textures.
inline bool is_shape_vertex(ImVec2 uv) {
    const ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    if (uv.x == atlas->TexUvWhitePixel.x && uv.y == atlas->TexUvWhitePixel.y)
        return true;
    for (const ImVec4& lines : atlas->TexUvLines)
        if (uv.x >= lines.x && uv.x <= lines.z && uv.y >= lines.y && uv.y <= lines.w)
            return true;
    return false;
}

// The toolkit places the edges of anti-aliased shapes with an approximate reciprocal
// square root whose last bits differ between processors (a line's two rows 3.0004
// apart on one, 3 on another). Shapes are read here displaced by more than that
// difference, so a test that would hold on one processor only fails on every one.
inline constexpr float shape_jitter = 1.0f / 512;

// Every vertex of the last frame, in the order the renderer paints them.
inline std::vector<DrawnVertex> drawn_vertices() {
    std::vector<DrawnVertex> out;
    const ImDrawData* data = last_draw_data();
    if (data == nullptr)
        return out;
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& drawn = *data->CmdLists[list];
        const ImVector<ImDrawVert>& buffer = drawn.VtxBuffer;
        std::vector<ImRect> clips(static_cast<std::size_t>(buffer.Size));
        for (const ImDrawCmd& command : drawn.CmdBuffer)
            for (unsigned i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; ++i)
                clips[command.VtxOffset + drawn.IdxBuffer[static_cast<int>(i)]] =
                    ImRect(command.ClipRect);
        for (int at = 0; at < buffer.Size; ++at) {
            ImVec2 pos = buffer[at].pos;
            if (is_shape_vertex(buffer[at].uv)) {
                pos.x += at % 2 == 0 ? shape_jitter : -shape_jitter;
                pos.y += at / 2 % 2 == 0 ? -shape_jitter : shape_jitter;
            }
            out.push_back({pos, buffer[at].uv, buffer[at].col, list, at, owner_of(&drawn),
                           clips[static_cast<std::size_t>(at)]});
        }
    }
    return out;
}

// Every colour of every vertex drawn in the last frame.
inline std::set<ImU32> drawn_colors() {
    std::set<ImU32> colors;
    for (const DrawnVertex& vertex : drawn_vertices())
        colors.insert(vertex.col);
    return colors;
}

constexpr ImU32 rgb_of(ImU32 color) {
    return color & ~IM_COL32_A_MASK;
}
constexpr ImU32 alpha_of(ImU32 color) {
    return color >> IM_COL32_A_SHIFT;
}

inline bool near(ImVec2 a, ImVec2 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// The vertices of one colour (alpha included), optionally only those inside `within`.
inline std::vector<DrawnVertex> of_color(const std::vector<DrawnVertex>& all, ImU32 color,
                                         std::optional<ImRect> within = std::nullopt) {
    std::vector<DrawnVertex> out;
    for (const DrawnVertex& v : all)
        if (v.col == color && (!within || within->Contains(v.pos)))
            out.push_back(v);
    return out;
}

// The smallest rectangle around the vertices; an inverted one when there are none.
inline ImRect bounds(const std::vector<DrawnVertex>& vertices) {
    ImRect box(ImVec2(FLT_MAX, FLT_MAX), ImVec2(-FLT_MAX, -FLT_MAX));
    for (const DrawnVertex& v : vertices)
        box.Add(v.pos);
    return box;
}

inline bool has_vertex_near(const std::vector<DrawnVertex>& vertices, ImVec2 point,
                            float tolerance) {
    return std::any_of(vertices.begin(), vertices.end(),
                       [&](const DrawnVertex& v) { return near(v.pos, point, tolerance); });
}

// A glyph as the renderer received it, known by the atlas corner its quad carries.
struct DrawnGlyph {
    unsigned codepoint;
    const ImFont* font; // the atlas font it came from
    FontStyle style;    // that font's style
    float size;         // points, as drawn
    ImU32 color;
    ImRect rect; // the quad on screen
    ImVec2 pen;  // where the pen stood: the top of its line, before the glyph's own offsets
    int list;    // its draw list's place in the drawing order
    std::string_view window; // the name of the window that drew it
    ImRect clip;             // what of it the renderer lets through
};

// The style of an atlas font: the atlas keeps no names, but `font` finds each font
// again by its style and size.
inline FontStyle style_of(const ImFont* face) {
    const float points = face->FontSize * ImGui::GetIO().FontGlobalScale;
    for (FontStyle style : {FontStyle::italic, FontStyle::strong})
        if (font(style, points) == face)
            return style;
    return FontStyle::regular;
}

// Every glyph of the last frame, of every font in the atlas, in drawing order.
inline std::vector<DrawnGlyph> drawn_glyphs() {
    struct Known {
        const ImFont* font;
        FontStyle style;
        const ImFontGlyph* glyph;
    };
    // A glyph's top left corner in the atlas, as one number: hashed rather than
    // compared, since the atlas holds thousands of glyphs and this runs after every
    // frame a test reads.
    const auto corner = [](float u, float v) {
        return std::uint64_t{std::bit_cast<std::uint32_t>(u)} << 32 |
               std::bit_cast<std::uint32_t>(v);
    };
    std::size_t atlas_glyphs = 0;
    for (const ImFont* face : ImGui::GetIO().Fonts->Fonts)
        atlas_glyphs += static_cast<std::size_t>(face->Glyphs.size());
    std::unordered_map<std::uint64_t, Known> by_corner(atlas_glyphs);
    for (const ImFont* face : ImGui::GetIO().Fonts->Fonts) {
        const FontStyle style = style_of(face);
        for (const ImFontGlyph& glyph : face->Glyphs)
            if (glyph.Visible)
                by_corner.emplace(corner(glyph.U0, glyph.V0), Known{face, style, &glyph});
    }

    std::vector<DrawnGlyph> glyphs;
    const std::vector<DrawnVertex> v = drawn_vertices();
    // A glyph is a quad of one draw list whose corners carry its atlas coordinates in
    // this order.
    for (std::size_t i = 0; i + 3 < v.size(); ++i) {
        const auto found = by_corner.find(corner(v[i].uv.x, v[i].uv.y));
        if (found == by_corner.end() || v[i + 3].list != v[i].list)
            continue;
        const Known& known = found->second;
        const ImFontGlyph& g = *known.glyph;
        if (v[i + 1].uv.x != g.U1 || v[i + 2].uv.x != g.U1 || v[i + 2].uv.y != g.V1 ||
            v[i + 3].uv.y != g.V1)
            continue;
        const float scale = (v[i + 1].pos.x - v[i].pos.x) / (g.X1 - g.X0);
        glyphs.push_back({g.Codepoint, known.font, known.style, known.font->FontSize * scale,
                          v[i].col, ImRect(v[i].pos, v[i + 2].pos),
                          ImVec2(v[i].pos.x - g.X0 * scale, v[i].pos.y - g.Y0 * scale), v[i].list,
                          v[i].window, v[i].clip});
        i += 3;
    }
    return glyphs;
}

// The glyphs of the last frame that can be seen: a window drawn later (a popup) hides
// what lies beneath it.
inline std::vector<DrawnGlyph> visible_glyphs() {
    std::vector<DrawnGlyph> glyphs = drawn_glyphs();
    const ImDrawData* data = last_draw_data();
    if (data == nullptr)
        return glyphs;
    std::vector<ImRect> window_rects;
    for (int l = 0; l < data->CmdListsCount; ++l) {
        const char* owner = data->CmdLists[l]->_OwnerName;
        const ImGuiWindow* window = owner != nullptr ? ImGui::FindWindowByName(owner) : nullptr;
        window_rects.push_back(window != nullptr ? window->Rect() : ImRect());
    }
    std::erase_if(glyphs, [&](const DrawnGlyph& glyph) {
        for (int l = glyph.list + 1; l < data->CmdListsCount; ++l)
            if (window_rects[l].Contains(glyph.rect.GetCenter()))
                return true;
        return false;
    });
    return glyphs;
}

// The visible glyphs whose centre lies in `area`, line by line and left to right.
inline std::vector<DrawnGlyph> glyphs_in(const ImRect& area) {
    std::vector<DrawnGlyph> inside = visible_glyphs();
    std::erase_if(inside,
                  [&](const DrawnGlyph& glyph) { return !area.Contains(glyph.rect.GetCenter()); });
    std::sort(inside.begin(), inside.end(), [](const DrawnGlyph& a, const DrawnGlyph& b) {
        const float line_a = std::round(a.pen.y), line_b = std::round(b.pen.y);
        return line_a != line_b ? line_a < line_b : a.rect.GetCenter().x < b.rect.GetCenter().x;
    });
    return inside;
}

inline void append_utf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The glyphs' characters in their order, as UTF-8.
inline std::string text_of(const std::vector<DrawnGlyph>& glyphs) {
    std::string text;
    for (const DrawnGlyph& glyph : glyphs)
        append_utf8(text, glyph.codepoint);
    return text;
}

// The visible text in `area` in reading order; spaces leave no glyph, so none appear.
inline std::string text_in(const ImRect& area) {
    return text_of(glyphs_in(area));
}

// A text as it reads back from the glyphs: spaces draw nothing.
inline std::string without_spaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

} // namespace dravelo::testing
