// A whole program window in headless frames: a state over a small catalog, and ways
// to look at and act on what its last frame drew.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/factory.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"
#include "theme/fonts.h"
#include "ui/draw_probe.h"
#include "ui/harness.h"

namespace dravelo::testing {

inline std::vector<Expression> numbers() {
    return {entry("uno", "one"), entry("dos", "two", Level::A2), entry("tres", "three", Level::B1),
            entry("cuatro", "four"), entry("cinco", "five", Level::B2)};
}

// A window `width` × `height` points at `pixel_scale` pixels a point with a state over
// `catalog`, and ways to look at and act on what its last frame drew.
class Screen {
  public:
    TempDir dir;
    Harness harness;
    DraveloApp app;

    explicit Screen(float width = 1200, float height = 800,
                    std::vector<Expression> catalog = numbers(), bool fullscreen = false,
                    float pixel_scale = 1)
        : harness(ImVec2(width, height), pixel_scale),
          app(create_app(std::move(catalog), dir.path)) {
        app.fullscreen = fullscreen;
        frame();
    }

    void frame(FrameInput input = {}) { harness.frame(app, input); }

    bool has(const std::string& name) const { return harness.shell.has(name); }
    ImRect control(const std::string& name) const { return harness.shell.rect(name); }

    std::set<std::string> control_names() const {
        std::set<std::string> names;
        for (const auto& [name, rect] : harness.shell.controls)
            names.insert(name);
        return names;
    }

    void click(const std::string& name) { harness.click(app, name); }

    // Clicks into the search field and types `text` there.
    void type_search(const char* text) {
        click("search_field");
        ImGui::GetIO().AddInputCharactersUTF8(text);
        frame();
    }

    // Presses at `from`, moves to `to` with the button held, releases there.
    void drag(ImVec2 from, ImVec2 to) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = from;
        io.MouseDown[0] = true;
        frame();
        io.MousePos = to;
        frame();
        io.MouseDown[0] = false;
        frame();
    }

    // The visible characters drawn by the central area itself at `size` points inside
    // `area`, in drawing order (spaces draw nothing); a glyph counts where its top-left
    // corner lies.
    std::string drawn_text(const ImRect& area, float size) const {
        const ImFont* face = font(FontStyle::regular, size);
        ImRect around = area;
        around.Expand(2);
        std::vector<DrawnGlyph> glyphs = drawn_glyphs();
        std::erase_if(glyphs, [&](const DrawnGlyph& glyph) {
            return glyph.window != "central" || glyph.font != face ||
                   !around.Contains(glyph.rect.Min);
        });
        return text_of(glyphs);
    }

    // Whether the central area drew something in `color` inside `area`.
    bool painted(const ImRect& area, ImU32 color) const {
        const std::vector<DrawnVertex> vertices = drawn_vertices();
        return std::any_of(vertices.begin(), vertices.end(), [&](const DrawnVertex& v) {
            return v.window == "central" && v.col == color && area.Contains(v.pos);
        });
    }

    bool requested_picture(const char* id, float width, float height) const {
        return std::any_of(
            harness.shell.pictures.begin(), harness.shell.pictures.end(),
            [&](const auto& p) { return p.id == id && p.width == width && p.height == height; });
    }
};

} // namespace dravelo::testing
