// The catalog read straight from its text when it has the shape it is written in.
#include "data/catalog_stream.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "json/json_events.h"
#include "json/json_tree.h"

namespace dravelo {
namespace {

// One past the last field's index. It marks that no key awaits its value, and it sizes seen_ with
// one flag per field.
constexpr std::size_t no_field = std::size(entry_field_names);

// Follows the parser's events through the usual shape; any other event stops the
// parse, and the document is left to the strict reading.
class UsualCatalogReader final : public TextEventReader {
  public:
    std::vector<ParsedEntry> entries;

    bool finished() const { return place_ == Place::after; }

    // Strings are taken as example sentences inside an example array, or as the value of a text
    // field whose key just came. A field_ at or past examples_field means either the examples key
    // or no pending key, and both stop the parse.
    bool string(string_t& value) override {
        if (!count())
            return false;
        if (place_ == Place::example) {
            // Any number of sentences is kept here; load_catalog later drops an example that is
            // not a pair.
            entry_.examples.back().push_back(value);
            return true;
        }
        if (place_ != Place::entry || field_ >= examples_field)
            return false;
        entry_text(entry_, field_) = value;
        field_ = no_field;
        return true;
    }

    bool start_object(std::size_t) override {
        if (!count())
            return false;
        // The first object opens the root; later ones are accepted only as entries of the
        // expressions array.
        if (place_ == Place::before)
            return go(Place::root);
        if (place_ != Place::entries)
            return false;
        entry_ = ParsedEntry{};
        seen_.fill(false);
        return go(Place::entry);
    }
    bool key(string_t& name) override {
        if (place_ == Place::root) {
            // The root takes a single key, expressions. Any later key, even a second expressions,
            // is refused because expressions_seen_ is already set.
            const bool first = name == "expressions" && !expressions_seen_;
            expressions_seen_ = true;
            return first;
        }
        if (place_ != Place::entry)
            return false;
        const auto found =
            std::find(std::begin(entry_field_names), std::end(entry_field_names), name);
        field_ = static_cast<std::size_t>(found - std::begin(entry_field_names));
        // An unknown field name or a repeated one sends the document to the strict reading.
        if (field_ == no_field || seen_[field_])
            return false;
        seen_[field_] = true;
        return true;
    }
    bool end_object() override {
        if (place_ == Place::root)
            return expressions_seen_ && go(Place::after);
        // An entry missing any field stops the parse, so every entry kept has all its fields.
        if (place_ != Place::entry || std::find(seen_.begin(), seen_.end(), false) != seen_.end())
            return false;
        entries.push_back(std::move(entry_));
        return go(Place::entries);
    }

    bool start_array(std::size_t) override {
        if (!count())
            return false;
        switch (place_) {
        case Place::root: return go(Place::entries);
        // An array in an entry must be the value of the examples key.
        case Place::entry: return field_ == examples_field && go(Place::examples);
        case Place::examples: entry_.examples.emplace_back(); return go(Place::example);
        default: return false;
        }
    }
    bool end_array() override {
        switch (place_) {
        case Place::entries: return go(Place::root);
        // Clearing field_ makes any following string need a key of its own.
        case Place::examples: field_ = no_field; return go(Place::entry);
        case Place::example: return go(Place::examples);
        default: return false;
        }
    }

  private:
    enum class Place { before, root, entries, entry, examples, example, after };

    Place place_ = Place::before;
    bool expressions_seen_ = false;
    ParsedEntry entry_;
    std::array<bool, no_field> seen_{};
    std::size_t field_ = no_field; // the field whose value comes next
    // Counts strings, objects and arrays begun, not keys or closings.
    std::size_t values_ = 0;

    bool go(Place place) {
        place_ = place;
        return true;
    }
    // As many values as the strict reading takes at most.
    bool count() { return ++values_ <= max_json_values; }
};

} // namespace

std::optional<std::vector<ParsedEntry>> read_usual_catalog(std::string_view document) {
    UsualCatalogReader reader;
    // A parse stopped by any handler, or a document whose root object never closed, gives nothing.
    if (!parse_json_events(document, reader) || !reader.finished())
        return std::nullopt;
    return std::move(reader.entries);
}

} // namespace dravelo
