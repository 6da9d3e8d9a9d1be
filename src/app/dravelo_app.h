// The one record that holds everything the program knows while it runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/closing.h"
#include "app/import_preview.h"
#include "app/phrase_form.h"
#include "app/phrases_loading.h"
#include "app/practice_mode.h"
#include "data/expression.h"
#include "files/saved_file.h"
#include "labels/ui_language.h"
#include "notes/notes_export.h"
#include "notes/notes_store.h"
#include "phrases/phrases_export.h"
#include "settings/pack_options.h"
#include "settings/settings.h"
#include "settings/speech_options.h"
#include "settings/study_options.h"
#include "speech/speech_types.h"

namespace dravelo {

// Each new card fades in over this many seconds.
inline constexpr double card_fade_seconds = 0.18;

// The lower-cased texts the search compares with, made once per catalog entry.
struct SearchKey {
    std::string spanish;
    std::string english;
};

// A card of the selection by its place and its text, which together tell it from a
// card of the same text elsewhere and from another card brought to its place.
struct RevealedCard {
    std::size_t index = 0;
    std::string spanish;
};

// Which card a frame shows: the browse card, or the practice card with the number of
// grades given before it, so the same phrase asked again counts as another card.
struct ShownCard {
    bool practice = false;
    std::string phrase; // "" for none
    std::size_t grades_before = 0;

    bool operator==(const ShownCard&) const = default;
};

// A phrase of the learner's, deleted but still to be brought back.
struct DeletedPhrase {
    Expression phrase;
    std::size_t position = 0; // in the catalog
    std::size_t shown_at = 0; // in the selection
    double deleted_at = 0;    // input clock, seconds
};

struct DraveloApp {
    // The built-in entries (the A1 catalog, then the A2 to B2 pack when it is on), then
    // the learner's own phrases in the order added.
    std::vector<Expression> catalog;
    std::size_t builtin_count = 0;
    std::size_t pack_count = 0;         // the pack's entries, the last of the built-in ones
    std::vector<SearchKey> search_keys; // parallel to `catalog`; filled by the first apply_filter
    std::vector<SearchKey> plain_search_keys; // the same without accents, made when first searched
    // Positions in `catalog` of the entries passing the filters, in the order shown.
    std::vector<std::size_t> filtered;
    // Every shuffle's order comes from these: the seed from the system at start-up, so
    // that orders differ between runs, or a test's own to replay them. Each shuffle makes
    // its generator of the seed and the count, which spares this header the generator's.
    std::uint64_t shuffle_seed = 0;
    std::uint64_t shuffles_done = 0;
    // What is remembered between runs, among it the levels, the timer and `index`, the
    // position of the card shown in `filtered`.
    Settings settings;
    std::string search_text;
    std::optional<std::string> selected_category; // none: every category
    std::size_t last_index = 0;                   // `settings.index` as the previous frame saw it
    double card_changed_at = 0;                   // input clock, seconds
    double last_auto_advance = 0;                 // input clock, seconds
    double frame_time = 0;                        // input clock time of the current frame
    bool fullscreen = false;
    float drag_distance = 0; // points moved while a pointer button is held
    Notes notes;
    bool notes_changed = false; // by the editor in this frame: saved after drawing
    bool export_requested = false;
    std::optional<ExportResult> last_export;

    // The listening options, in a file of their own beside the settings.
    SpeechOptions speech_options;
    // What this frame asks to be heard: handed to the speech output after drawing.
    std::optional<SpeechRequest> speech_request;
    // The card the last frame ended on (nothing before the first frame): what is heard
    // of a card stops once another is shown.
    std::optional<ShownCard> card_at_frame_end;
    // Why speech cannot be heard, as the speech output told at the frame's start.
    std::optional<SpeechProblem> speech_problem;
    // A move or a shuffle since the input rules last looked, so Read aloud speaks the card.
    bool card_moved = false;

    // How the browse card and the search serve a learner who tests themselves, in a
    // file of their own beside the settings.
    StudyOptions study_options;
    // The card whose hidden parts the learner revealed; none once another shows.
    std::optional<RevealedCard> revealed_card;

    // Recall practice with its own file; the browse screen's state is untouched by it.
    PracticeMode practice;

    // Where the program keeps its files: the executable's directory, when known.
    std::optional<std::filesystem::path> base_dir;
    // Each written on a thread of its own; a failed save keeps the values in memory,
    // and every change tries again.
    SavedFile settings_file;
    SavedFile notes_file;
    SavedFile speech_options_file;
    SavedFile study_options_file;
    Closing closing;

    // phrases.json, the learner's phrases: handed to its writer after drawing when a
    // phrase was added, changed or deleted in the frame.
    SavedFile phrases_file;
    bool phrases_changed = false;
    PhrasesLoading phrases_loading;              // a large phrases.json still being read
    std::optional<DeletedPhrase> deleted_phrase; // none once undone or too late
    PackOptions pack_options;                    // in a file of its own beside the settings
    SavedFile pack_options_file;
    std::optional<PhraseForm> phrase_form; // shown in the central area
    // Asked by the card's Delete and the undo's button; carried out after drawing,
    // as the card drawn holds its entry of the catalog.
    std::optional<std::size_t> delete_requested; // a catalog position
    bool undo_requested = false;
    // Handled after drawing: the clipboard's rows read into a preview, and the
    // learner's phrases written out as rows.
    bool paste_rows_requested = false;
    bool phrases_export_requested = false;
    // Rows pasted or dropped, shown in the central area until added or cancelled.
    std::optional<ImportPreview> import_preview;
    bool clipboard_was_empty = false; // the last paste found no text
    std::optional<PhrasesExport> last_phrases_export;
};

} // namespace dravelo
