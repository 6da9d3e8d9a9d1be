#include "app/phrases_loading.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>

#include "app/dravelo_app.h"
#include "app/phrase_keys.h"
#include "app/selection.h"
#include "phrases/phrases_file.h"

namespace dravelo {

class PhrasesReadingThread {
  public:
    PhrasesReadingThread(DataFile file, std::function<void()> done) : file_(std::move(file)) {
        thread_ = std::thread([this, done = std::move(done)] {
            phrases_ = read_phrases(file_);
            ready_ = true;
            if (done)
                done();
        });
    }
    ~PhrasesReadingThread() {
        if (thread_.joinable())
            thread_.join();
    }
    PhrasesReadingThread(const PhrasesReadingThread&) = delete;
    PhrasesReadingThread& operator=(const PhrasesReadingThread&) = delete;

    bool ready() const { return ready_; }

    // Waits for the reading; the phrases and the file with what reading found.
    std::pair<std::vector<Expression>, DataFile> take() {
        thread_.join();
        return {std::move(phrases_), std::move(file_)};
    }

  private:
    DataFile file_;
    std::vector<Expression> phrases_;
    std::atomic<bool> ready_ = false;
    std::thread thread_;
};

PhrasesLoading::PhrasesLoading() = default;
PhrasesLoading::PhrasesLoading(PhrasesLoading&&) noexcept = default;
PhrasesLoading& PhrasesLoading::operator=(PhrasesLoading&&) noexcept = default;
PhrasesLoading::~PhrasesLoading() = default;

namespace {

bool is_large(const DataFile& file) {
    if (!file.path)
        return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*file.path, error);
    return !error && size > phrases_read_at_start_bytes;
}

// A phrase of the learner's that the catalog has too gives way to the catalog's entry;
// one that the pack has makes the pack's give way. Notes and practice, kept under the
// text, stay with whichever stands.
void add_phrases_read(DraveloApp& app, std::vector<Expression> phrases) {
    const std::size_t pack_start = app.builtin_count - app.pack_count;
    std::unordered_set<std::string_view> catalog_texts;
    for (std::size_t i = 0; i < pack_start; ++i)
        catalog_texts.insert(app.catalog[i].spanish);
    std::erase_if(phrases,
                  [&](const Expression& phrase) { return catalog_texts.contains(phrase.spanish); });
    if (app.pack_count > 0) {
        std::unordered_set<std::string_view> own;
        for (const Expression& phrase : phrases)
            own.insert(phrase.spanish);
        const auto pack_end = app.catalog.begin() + static_cast<std::ptrdiff_t>(app.builtin_count);
        const auto kept =
            std::remove_if(app.catalog.begin() + static_cast<std::ptrdiff_t>(pack_start), pack_end,
                           [&](const Expression& entry) { return own.contains(entry.spanish); });
        const std::size_t left_out = static_cast<std::size_t>(pack_end - kept);
        app.catalog.erase(kept, pack_end);
        app.pack_count -= left_out;
        app.builtin_count -= left_out;
    }
    app.catalog.insert(app.catalog.end(), std::make_move_iterator(phrases.begin()),
                       std::make_move_iterator(phrases.end()));
    // Kept in memory only: the files take the new texts with their next save, as a run
    // that changes nothing writes nothing.
    move_renamed_notes(app.notes, app.catalog);
    move_renamed_practice(app.practice.record, app.catalog);
}

} // namespace

void start_loading_phrases(DraveloApp& app, DataFile file, std::function<void()> file_written) {
    if (!is_large(file)) {
        add_phrases_read(app, read_phrases(file));
        app.phrases_file = saved_file(std::move(file), std::move(file_written));
        return;
    }
    app.phrases_loading.file_written = file_written;
    app.phrases_loading.reader =
        std::make_unique<PhrasesReadingThread>(std::move(file), file_written);
}

void finish_loading_phrases(DraveloApp& app, bool wait) {
    PhrasesLoading& loading = app.phrases_loading;
    if (!loading.reader || (!wait && !loading.reader->ready()))
        return;
    auto [phrases, file] = loading.reader->take();
    loading.reader.reset();
    app.phrases_file = saved_file(std::move(file), std::move(loading.file_written));

    const Expression* card = browse_card(app);
    const std::string shown = card ? card->spanish : std::string();
    add_phrases_read(app, std::move(phrases));
    app.search_keys.clear();
    app.plain_search_keys.clear();
    apply_filter(app);
    app.practice.queue_source.reset();
    if (app.filtered.empty())
        return;
    // Where start-up would have put the learner, unless they moved meanwhile.
    if (shown == loading.first_card) {
        app.settings.index = std::min(loading.saved_index, app.filtered.size() - 1);
    } else {
        const auto found =
            std::find_if(app.filtered.begin(), app.filtered.end(),
                         [&](std::size_t at) { return app.catalog[at].spanish == shown; });
        if (found != app.filtered.end())
            app.settings.index = static_cast<std::size_t>(found - app.filtered.begin());
    }
    app.last_index = app.settings.index; // not a move of the learner's: no fade
}

} // namespace dravelo
