// Tens of thousands of frames through the real frame driver over the shipped catalog,
// driven by a seeded script of keys, drags, clicks and typing: the state keeps its
// rules in every frame, notes and settings reach the disk, and memory stops growing.
//
// DRAVELO_LONG_RUN_FRAMES sets the number of frames, DRAVELO_LONG_RUN_SEED the script's
// choices and the shuffles' orders alike. A failure prints its seed and the last actions;
// that seed replays the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/factory.h"
#include "app/frame_rules.h"
#include "app/selection.h"
#include "data/catalog.h"
#include "notes/notes_store.h"
#include "support/temp_dir.h"
#include "text/unicode.h"
#include "ui/harness.h"
#include "ui/text_editor.h"

#if defined(__SANITIZE_ADDRESS__)
#define DRAVELO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVELO_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef DRAVELO_ADDRESS_SANITIZER
// The sanitizer's count of bytes in live blocks; freed blocks held in its quarantine are not in it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace dravelo {
namespace {

using testing::Harness;
using testing::TempDir;

// Frame budget when DRAVELO_LONG_RUN_FRAMES is unset; with it, the memory check gets samples at
// frames 2000, 3000, …, 20000, that is 19 of them.
constexpr std::size_t default_frames = 20000;
constexpr unsigned default_seed = 1;
// Memory is first sampled at this frame, so the baseline that growth is measured against lies
// after the run's first 2000 frames.
constexpr std::size_t warm_up_frames = 2000;
constexpr std::size_t sample_every = 1000;
// One MiB: the largest growth over the first sample that the memory check accepts, in resident KiB
// or, under the sanitizer, in live-heap KiB.
constexpr long allowed_growth_kib = 1024;

// A positive whole number from the environment, the default when unset, nothing when malformed.
std::optional<unsigned long long> number_from_environment(const char* name,
                                                          unsigned long long fallback) {
    // Unset and empty both give the fallback, so an empty variable counts as unset rather than as
    // malformed.
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    // Base 10, and `end` must reach the terminator: "12x" is rejected, and so is "0", because the
    // value must be positive.
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || value == 0)
        return std::nullopt;
    return value;
}

// The process's resident set in KiB, as the kernel counts it.
long resident_kib() {
    // Linux's per-process status file; where it cannot be opened, the loop reads nothing and the
    // result is -1.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    // -1 when no VmRSS line was found.
    return -1;
}

// One reading taken every `sample_every` frames after the warm-up; the test compares later
// readings with the first.
struct MemorySample {
    long resident_kib = 0;
    long live_heap_kib = -1; // only under the address sanitizer
};

MemorySample memory_now() {
    MemorySample sample;
    sample.resident_kib = resident_kib();
#ifdef DRAVELO_ADDRESS_SANITIZER
    // Integer division drops the remainder, so 2047 bytes count as 1 KiB.
    sample.live_heap_kib = static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#endif
    return sample;
}

// How far the largest later value exceeds the first one.
long growth(const std::vector<MemorySample>& samples, long MemorySample::*value) {
    // Needs at least one sample; the test calls it only with two or more. The first value is in
    // the maximum too, so the result is never negative: readings 50000, 50300, 50100 give 300.
    long largest = samples.front().*value;
    for (const MemorySample& sample : samples)
        largest = std::max(largest, sample.*value);
    return largest - samples.front().*value;
}

// Decides from the catalog alone which entries the filters let through.
class SelectionRules {
  public:
    // Lowers every Spanish and English text once, so that lowered_[i] belongs to catalog_[i] and
    // each frame's check does no lowering; the catalog is held by reference and must outlive this
    // object.
    explicit SelectionRules(const std::vector<Expression>& catalog) : catalog_(catalog) {
        for (const Expression& e : catalog)
            lowered_.push_back({to_lower(e.spanish), to_lower(e.english)});
    }

    // Empty when `app.filtered` holds the position of every catalog entry that passes
    // the filters once, and nothing else.
    std::string problem(const DraveloApp& app) const {
        // The search text, trimmed and lowered, is matched as a substring of the lowered texts; an
        // empty query lets every entry through.
        const std::string query = to_lower(trim(app.search_text));
        // One flag per catalog position, to catch a position selected twice.
        std::vector<bool> seen(catalog_.size());
        // First pass: every selected position is in range, appears once and passes the filters;
        // the order of the selection is not judged, since shuffles reorder it.
        for (const std::size_t i : app.filtered) {
            if (i >= catalog_.size())
                return "not a catalog position: " + std::to_string(i);
            if (seen[i])
                return "twice in the selection: " + catalog_[i].spanish;
            seen[i] = true;
            if (!passes(app, i, query))
                return "passes no filter: " + catalog_[i].spanish;
        }
        // Second pass: the first has shown the selected positions to be distinct and passing, so
        // equal counts leave no passing entry out; 3 passing and 2 selected is reported as "3
        // entries pass the filters, 2 are selected".
        std::size_t passing = 0;
        for (std::size_t i = 0; i < catalog_.size(); ++i)
            passing += passes(app, i, query) ? 1 : 0;
        if (passing != app.filtered.size())
            return std::to_string(passing) + " entries pass the filters, " +
                   std::to_string(app.filtered.size()) + " are selected";
        return {};
    }

  private:
    struct Lowered {
        std::string spanish, english;
    };

    // An entry passes when its level is among the active levels, its category matches the chosen
    // one if any is chosen, and the query occurs in its Spanish or English text.
    bool passes(const DraveloApp& app, std::size_t i, const std::string& query) const {
        const Expression& e = catalog_[i];
        if (std::find(app.settings.active_levels.begin(), app.settings.active_levels.end(),
                      e.level) == app.settings.active_levels.end())
            return false;
        if (app.selected_category && e.category != *app.selected_category)
            return false;
        return query.empty() || lowered_[i].spanish.find(query) != std::string::npos ||
               lowered_[i].english.find(query) != std::string::npos;
    }

    // Borrowed: LongRun declares `catalog` before `rules`, so the catalog is built first and
    // destroyed last.
    const std::vector<Expression>& catalog_;
    std::vector<Lowered> lowered_;
};

// What the layout does to the position with the click released in a frame.
enum class Effect {
    none,
    // One card forward, wrapping from the last to position 0.
    next,
    // One card back, wrapping from position 0 to the last.
    previous,
    // Position back to 0, and the selected set must stay the same, in whatever order.
    shuffle,
    refilter, // the selection may be rebuilt, which starts it over at the first card
};

// Slots in the toolkit's key table for the keys the script presses inside text fields.
constexpr int backspace_slot = 1, escape_slot = 2, left_slot = 3, right_slot = 4;

// Runs the app frame by frame through the harness. Each action of the script calls step() for each
// frame, and step() checks the state after every one of them. The first rule broken stops the run.
class LongRun : public ::testing::Test {
  protected:
    // Temporary directory the app is created on, where it keeps comments.json; the restart at the
    // end reads from it again.
    TempDir dir;
    // At 1280 points the full-screen bar's right group runs under its play button; this
    // width keeps every control clickable in both layouts.
    Harness harness{ImVec2(1440, 1100)};
    std::vector<Expression> catalog = load_embedded_catalog();
    // Declared after `catalog`, which it borrows.
    SelectionRules rules{catalog};
    DraveloApp app;
    // Default-seeded until the test seeds it from the environment, so a run repeats for the same
    // seed.
    std::mt19937 random;
    // Frame budget: once `frames` reaches it, running() is false and every further step() does
    // nothing.
    std::size_t limit = 0;
    std::size_t frames = 0;
    std::vector<MemorySample> samples; // every `sample_every` frames after the warm-up

    // How often the script reached each kind of outcome; a run that never got there proves nothing.
    struct Reached {
        // Counted in step() and the actions; a full-length run requires each of these to be above
        // zero at the end.
        int key_moves = 0, drag_moves = 0, button_moves = 0, automatic_moves = 0, ignored_keys = 0;
        int notes_saved = 0, searches_emptied = 0, refilters = 0, fullscreen_entries = 0,
            escapes = 0;
        int interval_changes = 0, language_switches = 0;
    } reached;

    void SetUp() override {
        ImGuiIO& io = ImGui::GetIO();
        // The toolkit reads key state through KeysDown at these slots, so press() can deliver
        // Backspace, Escape and the arrow keys to a focused text field.
        io.KeyMap[ImGuiKey_Backspace] = backspace_slot;
        io.KeyMap[ImGuiKey_Escape] = escape_slot;
        io.KeyMap[ImGuiKey_LeftArrow] = left_slot;
        io.KeyMap[ImGuiKey_RightArrow] = right_slot;
        // Loads the app from the empty temporary directory, so the run starts from the app's
        // defaults.
        app = create_app(catalog, dir.path);
        // Baseline for the per-frame comparison that triggers the disk check of notes.
        notes_seen_ = app.notes;
    }

    // A failure ends the run at once, and so does the frame budget.
    bool running() const { return !failed_ && frames < limit; }

    // Uniform over 0..count-1, so `count` must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random); }

    // Keeps only the 40 latest actions, which is what a failure prints.
    void log(std::string action) {
        recent_.push_back("frame " + std::to_string(frames) + ": " + std::move(action));
        if (recent_.size() > 40)
            recent_.pop_front();
    }

    // Only the first failure is reported: the checks after it in the same frame say nothing more,
    // and running() turns false.
    void fail(const std::string& what) {
        if (failed_)
            return;
        failed_ = true;
        std::string trail;
        for (const std::string& line : recent_)
            trail += "  " + line + "\n";
        ADD_FAILURE() << "frame " << frames << " (seed " << seed_ << "): " << what
                      << "\nlast actions:\n"
                      << trail;
    }

    // Names are the ones the layout registers with the harness's shell in the frame just drawn.
    bool has(const char* name) const { return harness.shell.has(name); }
    ImRect rect(const char* name) const { return harness.shell.rect(name); }
    // Drawn, and in view where it lies in a scrolling area, so a click there reaches it.
    bool reachable(const char* name) const {
        if (!has(name))
            return false;
        // The centre must lie on the display; a control listed in a frame but drawn beyond its
        // edge counts as unreachable.
        const ImVec2 centre = rect(name).GetCenter();
        if (!ImRect(ImVec2(0, 0), ImGui::GetIO().DisplaySize).Contains(centre))
            return false;
        // Left of the side panel's width, the options scroll and a control can be scrolled out of
        // view, so the centre must also lie inside the visible scroll area.
        if (has("options_scroll") && centre.x < side_panel_width(ImGui::GetIO().DisplaySize.x))
            return rect("options_scroll").Contains(centre);
        if (std::string_view(name) == "note_editor")
            return has("card_scroll") && rect("card_scroll").Contains(centre);
        return true;
    }

    // One frame, and every rule the state must keep after it.
    bool step(FrameInput input = {}, Effect effect = Effect::none) {
        if (!running())
            return false;
        // Read before the frame: while a widget held focus, the model below expects the arrow and
        // S keys to be ignored, and no drag to count.
        const bool focus = harness.widget_had_focus();
        // Selection size before the frame; it is what the wrap-around arithmetic uses, even if the
        // frame rebuilds the selection.
        const std::size_t size = app.filtered.size();
        const std::size_t before = app.settings.index;
        const bool was_fullscreen = app.fullscreen;
        // The clock value the frame is about to have, for the auto-advance timer.
        const double now = harness.time + harness.frame_seconds;
        // Escape in full-screen ends the frame early, so nothing else is expected to happen in it:
        // no keys, drag, timer or button effect.
        const bool leaves_fullscreen = app.fullscreen && input.keys.escape;
        std::vector<std::size_t> before_shuffle;
        std::vector<Level> levels_before;
        std::string search_before;
        // Search text and levels are saved only for an expected refilter, to tell later whether
        // the selection may have been rebuilt.
        if (effect == Effect::refilter) {
            levels_before = app.settings.active_levels;
            search_before = app.search_text;
        }

        // Where the position must end up, step by step in the driver's order.
        std::size_t expected = before;
        // `shuffled` calls for the set comparison after the frame, and `advanced` for the check of
        // the timer's timestamp.
        bool shuffled = false, advanced = false;
        // With an empty selection the expected position stays put. With 5 cards, `next` from 4
        // gives 0 and `previous` from 0 gives 4.
        const auto move = [&](Effect e) {
            if (size == 0)
                return;
            if (e == Effect::next)
                expected = (expected + 1) % size;
            if (e == Effect::previous)
                expected = expected == 0 ? size - 1 : expected - 1;
            if (e == Effect::shuffle) {
                expected = 0;
                shuffled = true;
            }
        };
        // The drag distance carries over between frames, so the model starts from the app's
        // current value.
        float expected_drag = app.drag_distance;
        if (!leaves_fullscreen) {
            if (!focus) {
                if (input.keys.left)
                    move(Effect::previous);
                if (input.keys.right)
                    move(Effect::next);
                if (input.keys.s)
                    move(Effect::shuffle);
            } else if (input.keys.left || input.keys.right || input.keys.s) {
                ++reached.ignored_keys;
            }
            // Taken after the keys, so that only the drag's own move counts as a drag move.
            const std::size_t before_drag = expected;
            // While held and unfocused, each frame adds its pointer_dx. On release, a total below
            // minus the threshold goes forward and one above the threshold goes back: six moves of
            // -70 make -420, which is a next if -420 is below -drag_threshold. Any frame that is
            // not holding resets the distance to 0.
            if (focus || !input.pointer_held) {
                if (!focus && input.pointer_released) {
                    if (expected_drag < -drag_threshold)
                        move(Effect::next);
                    else if (expected_drag > drag_threshold)
                        move(Effect::previous);
                }
                expected_drag = 0;
            } else {
                expected_drag += input.pointer_dx;
            }
            if (expected != before_drag)
                ++reached.drag_moves;
            // The timer fires once enough seconds have passed since the last advance: with an
            // interval of 10 and a last advance at 100, a frame at 110.5 moves one card forward.
            if (!focus && app.settings.auto_scroll && size > 0 &&
                now - app.last_auto_advance >= app.settings.auto_scroll_interval) {
                move(Effect::next);
                advanced = true;
            }
            // The clicked control's effect comes last, after keys, drag and timer.
            move(effect);
        }
        // Sorted, so that the comparison after the shuffle ignores order.
        if (shuffled)
            before_shuffle = sorted_selection();

        const FrameEnd end = harness.frame(app, input);
        ++frames;

        // Both ways: Escape in full-screen must end the frame early, and no other frame may.
        if ((end == FrameEnd::ended_early) != leaves_fullscreen)
            fail("Escape in full-screen must end the frame early, and nothing else may");
        if (leaves_fullscreen && (app.fullscreen || harness.shell.fullscreen_requests.back()))
            fail("Escape did not leave full-screen");
        // With nothing selected the position must be 0; otherwise it must be a valid position in
        // the selection.
        if (app.filtered.empty() ? app.settings.index != 0
                                 : app.settings.index >= app.filtered.size())
            fail("index " + std::to_string(app.settings.index) + " outside a selection of " +
                 std::to_string(app.filtered.size()));
        // A refilter that left the search text and the levels unchanged is no rebuild: clicking
        // the last active level changes nothing, so the position must follow the other moves. A
        // real change expects position 0 whatever moved before.
        if (effect == Effect::refilter &&
            (app.search_text != search_before || app.settings.active_levels != levels_before)) {
            ++reached.refilters;
            expected = 0;
        }
        if (app.settings.index != expected)
            fail("index " + std::to_string(app.settings.index) + ", expected " +
                 std::to_string(expected) + " from " + std::to_string(before) + " of " +
                 std::to_string(size));
        // Exact comparison: the model adds the same pointer_dx values in the same order.
        if (app.drag_distance != expected_drag)
            fail("drag distance " + std::to_string(app.drag_distance) + ", expected " +
                 std::to_string(expected_drag));
        if (advanced) {
            ++reached.automatic_moves;
            // The advance must stamp exactly the frame's time, or the next interval would be
            // counted from the wrong moment.
            if (app.last_auto_advance != now)
                fail("the automatic advance did not note its time");
        }
        if (shuffled && sorted_selection() != before_shuffle)
            fail("a shuffle changed what is selected");
        // Whatever was typed or dragged, the interval must stay between 5 and 60 seconds, in steps
        // of 5.
        if (!(app.settings.auto_scroll_interval >= 5 && app.settings.auto_scroll_interval <= 60) ||
            std::fmod(app.settings.auto_scroll_interval, 5.0f) != 0)
            fail("interval " + std::to_string(app.settings.auto_scroll_interval));
        check_levels();
        if (const std::string problem = rules.problem(app); !problem.empty())
            fail("selection: " + problem);
        // A note whose text is blank must be removed, not kept empty.
        for (const auto& [key, note] : app.notes)
            if (trim(note).empty())
                fail("a blank note is kept for " + key);
        // The last mode asked of the window must match the state.
        if (!harness.shell.fullscreen_requests.empty() &&
            harness.shell.fullscreen_requests.back() != app.fullscreen)
            fail("the window was last asked for another mode than the state's");
        // Checked only in frames that neither switch the mode nor leave it by Escape: the side
        // panel is shown exactly outside full-screen.
        if (!leaves_fullscreen && app.fullscreen == was_fullscreen &&
            has("options_scroll") == app.fullscreen)
            fail("the side panel does not follow the mode");
        // Any change to the notes must already be on disk after that same frame.
        if (app.notes != notes_seen_) {
            check_notes_on_disk();
            notes_seen_ = app.notes;
        }

        // A sample after every 1000th frame, from the end of the warm-up on.
        if (frames >= warm_up_frames && frames % sample_every == 0)
            samples.push_back(memory_now());
        return running();
    }

    // Parses comments.json back and compares the whole map, so a stale, partial or unreadable file
    // fails.
    void check_notes_on_disk() {
        ++reached.notes_saved;
        const std::optional<Notes> on_disk = parse_notes(testing::read_text(dir / "comments.json"));
        if (!on_disk || *on_disk != app.notes)
            fail("comments.json does not hold the notes just changed");
    }

    // The note stored for the card shown is what its focused editor holds, and a blank
    // text leaves no note at all.
    void check_note_follows_editor() {
        // Acts only while the focused widget is a text editor in a window whose name contains
        // "card_scroll", and only with a card shown, because browse_card() is used without a null
        // check.
        const ImGuiContext& context = *ImGui::GetCurrentContext();
        const EditableText* editing = active_text_editing();
        if (editing == nullptr || context.ActiveIdWindow == nullptr ||
            std::string_view(context.ActiveIdWindow->Name).find("card_scroll") ==
                std::string_view::npos ||
            app.filtered.empty())
            return; // the editor lost focus, e.g. to an empty selection
        const std::string& typed = editing->text;
        const auto stored = app.notes.find(browse_card(app)->spanish);
        const bool blank = trim(typed).empty();
        // A blank text must leave no entry; any other text must be stored exactly as typed,
        // untrimmed.
        if (blank ? stored != app.notes.end()
                  : stored == app.notes.end() || stored->second != typed)
            fail("the note stored is not what its editor holds: \"" + typed + "\"");
    }

    // After sorting, a repeated level sits next to its twin: {A1, B1, A1} gives A1, A1, B1, which
    // adjacent_find reports.
    void check_levels() {
        std::vector<Level> levels = app.settings.active_levels;
        std::sort(levels.begin(), levels.end());
        if (levels.empty() || std::adjacent_find(levels.begin(), levels.end()) != levels.end())
            fail("active levels empty or repeated");
    }

    // A copy of the selection with the order dropped, for checks that shuffles may reorder.
    std::vector<std::size_t> sorted_selection() const {
        std::vector<std::size_t> positions = app.filtered;
        std::sort(positions.begin(), positions.end());
        return positions;
    }

    // The pointer moves onto the control in one frame, as it is drawn now (a switch of
    // mode or language moves things), presses in the next and releases in the one after.
    bool click(const char* name, Effect effect = Effect::none) {
        // False without any frame when the control is not reachable; the callers then fall back to
        // idle().
        if (!reachable(name))
            return false;
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = rect(name).GetCenter();
        // Hover frame: the pointer rests on the control before the button goes down.
        step();
        // The hover frame may have redrawn the layout, so the control is looked up again and
        // re-centred before pressing.
        if (!reachable(name))
            return false;
        log(std::string("click ") + name);
        io.MousePos = rect(name).GetCenter();
        // Toolkit button and logical input agree: down with pointer_held in one frame, up with
        // pointer_released in the next. The expected effect is checked only on the release frame.
        io.MouseDown[0] = true;
        FrameInput press;
        press.pointer_held = true;
        step(press);
        io.MouseDown[0] = false;
        FrameInput release;
        release.pointer_released = true;
        step(release, effect);
        return true;
    }

    // A key as the platform delivers it: to the toolkit and, for the program's own keys,
    // as a logical key too.
    void press(int slot, FrameInput input, Effect effect) {
        ImGuiIO& io = ImGui::GetIO();
        // Down for exactly one frame, released before the next.
        io.KeysDown[slot] = true;
        step(input, effect);
        io.KeysDown[slot] = false;
    }

    // A character typed into whatever has focus; an 's' is also the shuffle key.
    void type(const char* text, Effect effect) {
        // Queued before the frame, so the focused field receives the text in it.
        ImGui::GetIO().AddInputCharactersUTF8(text);
        FrameInput input;
        // Only a lone "s" also counts as the S key, and step() then expects the shuffle to be
        // ignored if a field had focus.
        input.keys.s = std::string_view(text) == "s";
        step(input, effect);
    }

    // Leaves a text field by clicking on something that takes no input.
    void click_elsewhere() {
        // If the title cannot be clicked, one plain frame passes instead, and a text field may
        // keep its focus.
        if (!click("title"))
            step();
    }

    // --- The script's actions, each a few frames ---

    void navigation_key() {
        FrameInput input;
        const int which = pick(3);
        // Left and Right also go through the toolkit's key table; S is sent only as a logical key,
        // for it has no slot.
        log(std::array{"Left", "Right", "S"}[which]);
        input.keys.left = which == 0;
        input.keys.right = which == 1;
        input.keys.s = which == 2;
        const std::size_t before = app.settings.index;
        if (which == 2)
            step(input);
        else
            press(which == 0 ? left_slot : right_slot, input, Effect::none);
        // Counts only presses that moved the card; with one card or none, no key moves it.
        reached.key_moves += app.settings.index != before ? 1 : 0;
    }

    void drag() {
        // Without a reachable card area the action becomes idle frames.
        if (!reachable("card_area"))
            return idle();
        const ImRect area = rect("card_area");
        // One to six moves of a common step in [-70, 70), so one drag covers at most about 420
        // points either way.
        const int moves = 1 + pick(6);
        const float per_move = std::uniform_real_distribution<float>(-70, 70)(random);
        log("drag " + std::to_string(moves) + " x " + std::to_string(per_move));
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos =
            ImVec2(area.GetCenter().x, area.Min.y + 12); // the card's top edge takes no input
        io.MouseDown[0] = true;
        FrameInput held;
        held.pointer_held = true;
        // The press frame adds nothing to the distance: pointer_dx is still 0.
        step(held);
        for (int i = 0; i < moves; ++i) {
            // The toolkit's pointer and the logical pointer_dx move by the same amount in each
            // frame.
            held.pointer_dx = per_move;
            io.MousePos.x += per_move;
            step(held);
        }
        io.MouseDown[0] = false;
        FrameInput release;
        release.pointer_released = true;
        // step() decides on this release whether the total drag turns the card.
        step(release);
    }

    void navigation_button() {
        const int which = pick(3);
        // Names and effects pair up by index, so each button is checked against its own effect.
        const char* names[] = {"previous_button", "next_button", "shuffle_button"};
        const Effect effects[] = {Effect::previous, Effect::next, Effect::shuffle};
        const std::size_t before = app.settings.index;
        if (!click(names[which], effects[which]))
            return idle();
        reached.button_moves += app.settings.index != before ? 1 : 0;
    }

    void level_chip() {
        // The shipped catalog has A1 entries only: A1 off empties the selection, which a
        // person would soon undo.
        const bool a1_off =
            std::find(app.settings.active_levels.begin(), app.settings.active_levels.end(),
                      Level::A1) == app.settings.active_levels.end();
        // While A1 is off, A1 is picked 70% of the time; otherwise one of the four levels at
        // random.
        const Level level =
            a1_off && chance(0.7) ? Level::A1 : all_levels[static_cast<std::size_t>(pick(4))];
        const std::string name = "level_chip_" + std::string(level_name(level));
        // The expected levels: an inactive level is added, an active one is removed unless it is
        // the only one left.
        std::vector<Level> expected = app.settings.active_levels;
        const bool active = std::find(expected.begin(), expected.end(), level) != expected.end();
        if (!active)
            expected.push_back(level);
        else if (expected.size() > 1) // the last level stays on
            std::erase(expected, level);
        // Refilter, since turning a level on or off may rebuild the selection.
        if (!click(name.c_str(), Effect::refilter))
            return idle();
        // Both sides are sorted, so the order of the active levels is not judged.
        std::vector<Level> levels = app.settings.active_levels;
        std::sort(levels.begin(), levels.end());
        std::sort(expected.begin(), expected.end());
        if (levels != expected)
            fail("the chip did not switch its level as expected");
    }

    void check_box() {
        // Five controls over three settings, each reached through a pointer to member; two
        // controls each drive show_transcription and show_translation.
        const std::pair<const char*, bool Settings::*> boxes[] = {
            {"transcription_checkbox", &Settings::show_transcription},
            {"translation_checkbox", &Settings::show_translation},
            {"transcription_toggle", &Settings::show_transcription},
            {"translation_toggle", &Settings::show_translation},
            {"auto_scroll_toggle", &Settings::auto_scroll}};
        // A click that lands must flip the setting; an unreachable control leads to idle frames
        // instead.
        const auto& [name, field] = boxes[pick(5)];
        const bool before = app.settings.*field;
        if (!click(name))
            return idle();
        if (app.settings.*field == before)
            fail(std::string(name) + " did not flip its field");
    }

    void language() {
        // Either language at random, so the already-active language is also clicked at times.
        const bool spanish = chance(0.5);
        if (!click(spanish ? "language_spanish" : "language_english"))
            return idle();
        const UILanguage expected = spanish ? UILanguage::Spanish : UILanguage::English;
        // Counted on every click that lands, even when the language was already set.
        reached.language_switches += 1;
        if (app.settings.ui_language != expected)
            fail("the language button did not set its language");
    }

    void fullscreen() {
        // Outside full-screen, the full-screen button: the state and the last window request must
        // both turn to full-screen.
        if (!app.fullscreen) {
            if (!click("fullscreen_button"))
                return idle();
            ++reached.fullscreen_entries;
            if (!app.fullscreen || harness.shell.fullscreen_requests.back() != true)
                fail("the full-screen button did not switch the mode");
            return;
        }
        // Half the time the exit button, if reachable; otherwise Escape leaves.
        if (chance(0.5) && click("exit_button")) {
            if (app.fullscreen || harness.shell.fullscreen_requests.back() != false)
                fail("the exit button did not leave full-screen");
            return;
        }
        escape();
    }

    void escape() {
        log(app.fullscreen ? "Escape in full-screen" : "Escape");
        ++reached.escapes;
        FrameInput input;
        input.keys.escape = true;
        // Escape must never change the search text, whether or not the field has focus.
        const std::string search = app.search_text;
        press(escape_slot, input, Effect::none);
        if (app.search_text != search)
            fail("Escape changed the search text");
    }

    void search() {
        // Clicking first gives the field focus, so that typed characters and Backspace reach it.
        if (!click("search_field"))
            return idle();
        // Letters include multi-byte ones and a space, so the search handles UTF-8 and trimming.
        const char* letters[] = {"a", "e", "o", "s", "n", "r", "l",
                                 "ñ", "é", "í", "u", " ", "z", "q"};
        // Presses Backspace once per code point plus once more, so "ab" takes 3 presses and the
        // last one falls on an empty field.
        const auto clear = [&] {
            log("clear the search");
            for (std::size_t i = count_code_points(app.search_text) + 1; i > 0; --i)
                press(backspace_slot, {}, Effect::refilter);
        };
        const std::size_t length = count_code_points(app.search_text);
        // Two or more code points are always cleared, one is cleared half the time, and an empty
        // field gets one or two letters.
        if (length >= 2 || (length > 0 && chance(0.5))) {
            clear();
        } else {
            for (int i = 1 + pick(2); i > 0; --i) {
                const char* letter = letters[pick(std::size(letters))];
                log(std::string("search ") + letter);
                type(letter, Effect::refilter);
            }
            // Left moves the text cursor one place, so the next Backspace deletes the character
            // before it.
            if (chance(0.3)) {
                FrameInput input;
                input.keys.left = true; // moves the text cursor, never the card
                press(left_slot, input, Effect::none);
                press(backspace_slot, {}, Effect::refilter);
            }
            // Counts searches that left nothing selected, and clears most of them.
            if (!app.search_text.empty() && app.filtered.empty()) {
                ++reached.searches_emptied;
                if (chance(0.6))
                    clear();
            }
        }
        if (chance(0.85))
            click_elsewhere(); // otherwise the field keeps focus into the next action
    }

    void note() {
        // The editor is drawn but out of view, so the wheel scrolls the card's area down, for one
        // frame, before the click.
        if (has("card_scroll") && has("note_editor") && !reachable("note_editor")) {
            log("scroll the card");
            ImGuiIO& io = ImGui::GetIO();
            io.MousePos = rect("card_scroll").GetCenter();
            io.MouseWheel = -5;
            step();
            io.MouseWheel = 0;
            step();
        }
        // The click gives the editor focus; characters and Backspace go to it.
        if (!click("note_editor"))
            return idle();
        // Three of the ten keys are Backspace, so notes also shrink and empty; Return is typed as
        // a newline character.
        const char* keys[] = {"a", "b", "s", "ñ", "é", " ", "\n", "\b", "\b", "\b"};
        for (int i = 1 + pick(6); i > 0; --i) {
            const char* key = keys[pick(std::size(keys))];
            log(std::string("note ") + (key[0] == '\b'   ? "Backspace"
                                        : key[0] == '\n' ? "Return"
                                                         : key));
            // Backspace is pressed through the key table; every other key arrives as a typed
            // character.
            if (key[0] == '\b')
                press(backspace_slot, {}, Effect::none);
            else
                type(key, Effect::none);
            // After every keystroke, the stored note must match the editor.
            check_note_follows_editor();
        }
        if (chance(0.85))
            click_elsewhere();
    }

    // Auto-scroll on, then a few frames seconds apart so that the timer fires.
    void automatic_advance() {
        // Auto-scroll is turned on first, through the bar's play button in full-screen or the side
        // toggle otherwise; an unreachable control leads to idle frames instead.
        if (!app.settings.auto_scroll &&
            !click(app.fullscreen ? "play_button" : "auto_scroll_toggle"))
            return idle();
        // Gaps from half a second to 61 seconds. The last is longer than any allowed interval, so
        // the timer fires in every such frame.
        const double steps[] = {0.5, 2, 5, 9, 17, 33, 61};
        harness.frame_seconds = steps[pick(std::size(steps))];
        log("frames " + std::to_string(harness.frame_seconds) + " s apart");
        // Two to seven frames at that spacing.
        for (int i = 2 + pick(6); i > 0; --i)
            step();
        // Back to 60 frames a second for the rest of the script.
        harness.frame_seconds = 1.0 / 60;
        // 40% of the time auto-scroll is switched off again.
        if (chance(0.4))
            click(app.fullscreen ? "play_button" : "auto_scroll_toggle");
    }

    void interval() {
        const float before = app.settings.auto_scroll_interval;
        if (!app.fullscreen && chance(0.5) && reachable("interval_field")) {
            // Values above 60, below 5, negative, not multiples of 5, and a lone minus sign;
            // step() requires a stored interval of 5 to 60, in steps of 5, whatever is typed.
            const char* typed[] = {"75", "3", "22", "-10", "0", "40", "1000", "7", "-", "5"};
            click("interval_field");
            const char* number = typed[pick(std::size(typed))];
            log(std::string("interval ") + number);
            // One frame per character.
            for (const char* c = number; *c; ++c) {
                const char one[2] = {*c, '\0'};
                type(one, Effect::none);
            }
            click_elsewhere();
        } else if (reachable("interval_slider")) {
            const ImRect slider = rect("interval_slider");
            // The target ranges 10 points past each end of the slider, so the ends are pushed
            // against as well.
            const float x =
                std::uniform_real_distribution<float>(slider.Min.x - 10, slider.Max.x + 10)(random);
            log("slider at " + std::to_string(x - slider.Min.x));
            ImGuiIO& io = ImGui::GetIO();
            // The press at the slider's centre, then one jump to the target; pointer_dx carries
            // the same distance.
            io.MousePos = ImVec2(slider.GetCenter().x, slider.GetCenter().y);
            io.MouseDown[0] = true;
            FrameInput held;
            held.pointer_held = true;
            step(held);
            held.pointer_dx = x - io.MousePos.x;
            io.MousePos.x = x;
            step(held);
            io.MouseDown[0] = false;
            FrameInput release;
            release.pointer_released = true;
            step(release);
        } else {
            return idle();
        }
        // Counts only changes; a typed or dragged value may leave the interval where it was.
        reached.interval_changes += app.settings.auto_scroll_interval != before ? 1 : 0;
    }

    // Frames without input, the pointer wandering over whatever is there.
    void idle() {
        ImGuiIO& io = ImGui::GetIO();
        // One to twenty frames, ending early if the run stops.
        for (int i = 1 + pick(20); i > 0 && running(); --i) {
            // A random position on the display, so hovering crosses whatever controls are drawn.
            io.MousePos = ImVec2(static_cast<float>(pick(static_cast<int>(io.DisplaySize.x))),
                                 static_cast<float>(pick(static_cast<int>(io.DisplaySize.y))));
            step();
        }
    }

    void act() {
        // A weight and the member function it runs; the weights add up to 90, so navigation_key is
        // chosen 20 times in 90.
        struct Action {
            int weight;
            void (LongRun::*run)();
        };
        static constexpr Action actions[] = {
            {20, &LongRun::navigation_key},
            {8, &LongRun::drag},
            {12, &LongRun::navigation_button},
            {5, &LongRun::level_chip},
            {6, &LongRun::check_box},
            {3, &LongRun::language},
            {4, &LongRun::fullscreen},
            {1, &LongRun::escape},
            {9, &LongRun::search},
            {8, &LongRun::note},
            {4, &LongRun::automatic_advance},
            {4, &LongRun::interval},
            {6, &LongRun::idle},
        };
        // With nothing selected the full-screen bar is gone: a person would leave soon.
        if (app.fullscreen && app.filtered.empty() && chance(0.3))
            return escape();
        // Weighted choice: `chosen` is reduced by each weight until it falls below one. A draw of
        // 30 passes navigation_key (leaving 10) and drag (leaving 2), and picks navigation_button.
        int total = 0;
        for (const Action& a : actions)
            total += a.weight;
        int chosen = pick(total);
        for (const Action& a : actions) {
            if (chosen < a.weight)
                return (this->*a.run)();
            chosen -= a.weight;
        }
    }

    // Printed by fail() and by the summary, so a failed run can be replayed.
    unsigned seed_ = default_seed;

  private:
    bool failed_ = false;
    std::deque<std::string> recent_;
    // Compared after every frame to find the frames that changed notes.
    Notes notes_seen_; // as the last frame left them
};

TEST_F(LongRun, ScriptedSessionKeepsItsRulesItsFilesAndItsMemory) {
    // Either variable malformed stops the test before any frame.
    const std::optional<unsigned long long> frame_count =
        number_from_environment("DRAVELO_LONG_RUN_FRAMES", default_frames);
    const std::optional<unsigned long long> seed =
        number_from_environment("DRAVELO_LONG_RUN_SEED", default_seed);
    ASSERT_TRUE(frame_count && seed)
        << "DRAVELO_LONG_RUN_FRAMES and DRAVELO_LONG_RUN_SEED take positive numbers";
    const auto requested = static_cast<std::size_t>(*frame_count);
    limit = requested;
    seed_ = static_cast<unsigned>(*seed);
    random.seed(seed_);
    // The app's shuffles are seeded too, so a seed also replays their orders.
    app.shuffle_seed = seed_;
    // The defaults must select something at the start, or most checks would pass on an empty
    // selection.
    ASSERT_FALSE(app.filtered.empty());

    const auto started = std::chrono::steady_clock::now();
    // One frame to draw the layout, so reachable() has positions to test.
    step();
    // Everything the script clicks in the normal layout is in view in this window.
    for (const char* name :
         {"language_english", "level_chip_B2", "auto_scroll_toggle", "interval_field",
          "translation_toggle", "fullscreen_button", "search_field", "next_button"})
        ASSERT_TRUE(reachable(name)) << name;
    // Each action checks running() through step(), so the last action may be cut short when the
    // budget runs out.
    while (running())
        act();

    // Let go of everything and end on a whole frame, so that the settings are written.
    ImGuiIO& io = ImGui::GetIO();
    // The pointer is released so that the closing frames hold nothing.
    io.MouseDown[0] = false;
    // Exactly two more frames, since the budget may already be spent and step() would otherwise do
    // nothing.
    limit = frames + 2;
    step();
    step();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // A run that never wrote a note may leave no file; the file is compared only if it exists or
    // notes are held.
    if (!app.notes.empty() || std::filesystem::exists(dir / "comments.json")) {
        EXPECT_EQ(parse_notes(testing::read_text(dir / "comments.json")), app.notes);
    }
    // A new start from the same directory comes back as this run left off.
    const DraveloApp restarted = create_app(catalog, dir.path);
    // A second app from the same directory must read back the notes and every setting the run
    // left.
    EXPECT_EQ(restarted.notes, app.notes);
    EXPECT_EQ(restarted.settings.ui_language, app.settings.ui_language);
    EXPECT_EQ(restarted.settings.show_transcription, app.settings.show_transcription);
    EXPECT_EQ(restarted.settings.show_translation, app.settings.show_translation);
    EXPECT_EQ(restarted.settings.active_levels, app.settings.active_levels);
    EXPECT_EQ(restarted.settings.auto_scroll, app.settings.auto_scroll);
    EXPECT_EQ(restarted.settings.auto_scroll_interval, app.settings.auto_scroll_interval);
    // The restarted app may clamp the stored position into its own selection: with position 7 and
    // 3 entries it must be at 2, and at 0 when nothing is selected.
    EXPECT_EQ(restarted.settings.index,
              std::min(app.settings.index,
                       restarted.filtered.empty() ? 0 : restarted.filtered.size() - 1));

    // Coverage is judged only for full-length runs that have not failed already; shorter runs may
    // never reach some outcomes.
    if (requested >= default_frames && !HasFailure()) {
        for (const auto& [what, count] : {std::pair{"key moves", reached.key_moves},
                                          {"drag moves", reached.drag_moves},
                                          {"button moves", reached.button_moves},
                                          {"automatic moves", reached.automatic_moves},
                                          {"keys ignored while typing", reached.ignored_keys},
                                          {"notes saved", reached.notes_saved},
                                          {"searches with no match", reached.searches_emptied},
                                          {"rebuilt selections", reached.refilters},
                                          {"full-screen entries", reached.fullscreen_entries},
                                          {"Escapes", reached.escapes},
                                          {"interval changes", reached.interval_changes},
                                          {"language switches", reached.language_switches}})
            EXPECT_GT(count, 0) << "the script never reached: " << what;
    }

    std::printf("long run: %zu frames in %.1f s, seed %u\n", frames, seconds, seed_);
    // Fewer than two samples when the run ends before frame 3000, and growth would then mean
    // nothing.
    if (samples.size() < 2) {
        std::printf("long run: too short to judge memory\n");
        return;
    }
    // Always printed, even when the live-heap figure is the one judged.
    const long resident_growth = growth(samples, &MemorySample::resident_kib);
    // Halves of the run, for a trend that one noisy sample does not make.
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    // The largest resident reading in a range of samples.
    const auto largest_resident = [](auto from, auto to) {
        return std::max_element(from, to,
                                [](const MemorySample& a, const MemorySample& b) {
                                    return a.resident_kib < b.resident_kib;
                                })
            ->resident_kib;
    };
    std::printf(
        "long run: resident %ld KiB at frame %zu, growth to the largest later sample %ld KiB; "
        "largest in the first half %ld KiB, in the second %ld KiB\n",
        samples.front().resident_kib, warm_up_frames, resident_growth,
        largest_resident(samples.begin(), middle), largest_resident(middle, samples.end()));
#ifdef DRAVELO_ADDRESS_SANITIZER
    // Here the resident set also holds the sanitizer's quarantine of freed blocks (up to
    // 256 MiB) and its allocator's caches; it moves by tens of MiB without any leak, so
    // the sanitizer's count of live bytes is what is judged.
    const long live_growth = growth(samples, &MemorySample::live_heap_kib);
    std::printf(
        "long run: live heap %ld KiB at frame %zu, growth to the largest later sample %ld KiB\n",
        samples.front().live_heap_kib, warm_up_frames, live_growth);
    // Under the sanitizer, only live heap growth of 1 MiB or more fails the test.
    EXPECT_LT(live_growth, allowed_growth_kib) << "live memory keeps growing";
#else
    // Without the sanitizer, resident growth of 1 MiB or more over the first sample fails the
    // test.
    EXPECT_LT(resident_growth, allowed_growth_kib) << "resident memory keeps growing";
#endif
}

} // namespace
} // namespace dravelo
