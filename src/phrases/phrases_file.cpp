// phrases.json is read as strictly as the program's other files: a fault anywhere
// gives no phrases at all, never some of them. Unlike practice.json, no key of a later
// version is ignored: a phrase is all the learner typed, and a file of another shape
// is kept aside whole rather than read in part.
#include "phrases/phrases_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "data/level.h"
#include "files/data_record.h"
#include "text/unicode.h"
#include "json/json_events.h"
#include "json/json_write.h"

namespace dravelo {
namespace {

constexpr std::uint64_t file_version = 1;

bool is_control(std::int32_t code_point) {
    return code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
}

} // namespace

// Decoding stops at the first character that is not white space.
bool is_blank(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter d = decode_character(text, at);
        if (d.code_point < 0 || !is_white_space(static_cast<char32_t>(d.code_point)))
            return false;
        at += d.length;
    }
    return true;
}

namespace {

constexpr std::string_view field_names[] = {"spanish", "transcription", "english",
                                            "level",   "category",      "examples"};
constexpr std::size_t level_field = 3;
constexpr std::size_t examples_field = 5;
constexpr std::size_t no_field = std::size(field_names);

// Follows the parser's events through the file's one shape, building the phrases as
// they come: the JSON tree would take several times the file's size, and tens of
// thousands of phrases are read at start-up. Any other event stops the parse.
class PhrasesReader final : public TextEventReader {
  public:
    std::vector<Expression> phrases;

    bool finished() const { return place_ == Place::after; }

    // The version, the file's one number.
    bool number_unsigned(number_unsigned_t value) override {
        return place_ == Place::root && root_field_ == RootField::version && value == file_version;
    }

    bool string(string_t& value) override {
        if (place_ == Place::example) {
            Example& example = phrase_.examples.back();
            if (sentences_ == 2)
                return false;
            (sentences_++ == 0 ? example.spanish : example.english) = std::move(value);
            return true;
        }
        if (place_ != Place::phrase || field_ >= examples_field)
            return false;
        if (field_ == level_field) {
            const auto level = level_from_name(value);
            if (!level)
                return false;
            phrase_.level = *level;
        } else { // the level is read as a Level, not kept as text
            std::string* const texts[] = {&phrase_.spanish, &phrase_.transcription,
                                          &phrase_.english, nullptr, &phrase_.category};
            *texts[field_] = std::move(value);
        }
        return true;
    }

    bool start_object(std::size_t) override {
        if (place_ == Place::before)
            return go(Place::root);
        if (place_ != Place::list)
            return false;
        phrase_ = Expression{};
        seen_.fill(false);
        return go(Place::phrase);
    }
    bool key(string_t& name) override {
        if (place_ == Place::root) {
            if (name == "version" && !version_seen_) {
                version_seen_ = true;
                root_field_ = RootField::version;
                return true;
            }
            if (name == "expressions" && !list_seen_) {
                list_seen_ = true;
                root_field_ = RootField::expressions;
                return true;
            }
            return false; // another member, or one written twice
        }
        if (place_ != Place::phrase)
            return false;
        field_ = static_cast<std::size_t>(
            std::find(std::begin(field_names), std::end(field_names), name) -
            std::begin(field_names));
        if (field_ == no_field || seen_[field_])
            return false;
        seen_[field_] = true;
        return true;
    }
    bool end_object() override {
        if (place_ == Place::root)
            return version_seen_ && list_seen_ && go(Place::after);
        if (place_ != Place::phrase ||
            std::find(seen_.begin(), seen_.end(), false) != seen_.end() ||
            !is_storable_phrase(phrase_))
            return false;
        phrases.push_back(std::move(phrase_));
        return go(Place::list);
    }

    bool start_array(std::size_t) override {
        switch (place_) {
        case Place::root: return root_field_ == RootField::expressions && go(Place::list);
        case Place::phrase: return field_ == examples_field && go(Place::examples);
        case Place::examples:
            if (phrase_.examples.size() == max_phrase_examples)
                return false;
            phrase_.examples.emplace_back();
            sentences_ = 0;
            return go(Place::example);
        default: return false;
        }
    }
    bool end_array() override {
        switch (place_) {
        case Place::list: return go(Place::root);
        case Place::examples: return go(Place::phrase);
        case Place::example: return sentences_ == 2 && go(Place::examples);
        default: return false;
        }
    }

  private:
    enum class Place { before, root, list, phrase, examples, example, after };
    enum class RootField { version, expressions };

    Place place_ = Place::before;
    bool version_seen_ = false;
    bool list_seen_ = false;
    RootField root_field_ = RootField::version; // the member whose value comes next
    Expression phrase_;
    std::array<bool, no_field> seen_{};
    std::size_t field_ = no_field; // the phrase's field whose value comes next
    int sentences_ = 0;            // of the example being read

    bool go(Place place) {
        place_ = place;
        return true;
    }
};

// A Spanish text is the key of its note and its practice: two phrases of one text
// would share them.
bool spanish_texts_unique(const std::vector<Expression>& phrases) {
    std::vector<std::string_view> texts;
    texts.reserve(phrases.size());
    for (const Expression& phrase : phrases)
        texts.push_back(phrase.spanish);
    std::sort(texts.begin(), texts.end());
    return std::adjacent_find(texts.begin(), texts.end()) == texts.end();
}

void append_member(std::string& out, std::string_view name, std::string_view value) {
    out += "      \"";
    out += name;
    out += "\": ";
    append_json_string(out, value);
    out += ",\n";
}

void append_phrase(std::string& out, const Expression& phrase) {
    out += "    {\n";
    append_member(out, "spanish", phrase.spanish);
    append_member(out, "transcription", phrase.transcription);
    append_member(out, "english", phrase.english);
    append_member(out, "level", level_name(phrase.level));
    append_member(out, "category", phrase.category);
    out += "      \"examples\": [";
    bool first = true;
    for (const Example& example : phrase.examples) {
        out += first ? "\n        [\n          " : ",\n        [\n          ";
        first = false;
        append_json_string(out, example.spanish);
        out += ",\n          ";
        append_json_string(out, example.english);
        out += "\n        ]";
    }
    out += phrase.examples.empty() ? "]\n    }" : "\n      ]\n    }";
}

// Enough for the whole text in one allocation, a few escapes included: tens of
// thousands of phrases would otherwise be copied over and over as the text grows.
std::size_t expected_size(std::span<const Expression> phrases) {
    std::size_t size = 64;
    for (const Expression& phrase : phrases) {
        size += 200 + phrase.spanish.size() + phrase.transcription.size() + phrase.english.size() +
                phrase.category.size();
        for (const Example& example : phrase.examples)
            size += 40 + example.spanish.size() + example.english.size();
    }
    return size + size / 16;
}

} // namespace

TextFault text_fault(std::string_view text, bool line_breaks) {
    // ASCII, most of any text, is judged byte by byte: tens of thousands of phrases
    // are read at start-up.
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++characters) {
        if (characters == max_phrase_text_length)
            return TextFault::too_long;
        std::int32_t code_point = static_cast<unsigned char>(text[at]);
        if (code_point < 0x80) {
            ++at;
        } else {
            const DecodedCharacter d = decode_character(text, at);
            code_point = d.code_point;
            at += d.length;
        }
        if (code_point < 0)
            return TextFault::invalid_utf8;
        if (is_control(code_point) && !(line_breaks && code_point == '\n'))
            return TextFault::control_character;
    }
    return TextFault::none;
}

bool is_storable_phrase(const Expression& phrase) {
    if (is_blank(phrase.spanish) || is_blank(phrase.english) ||
        phrase.examples.size() > max_phrase_examples)
        return false;
    for (const std::string* text :
         {&phrase.spanish, &phrase.transcription, &phrase.english, &phrase.category})
        if (text_fault(*text, false) != TextFault::none)
            return false;
    return std::all_of(phrase.examples.begin(), phrase.examples.end(), [](const Example& e) {
        return text_fault(e.spanish, true) == TextFault::none &&
               text_fault(e.english, true) == TextFault::none;
    });
}

std::optional<std::vector<Expression>> parse_phrases(std::string_view text) {
    PhrasesReader reader;
    if (!parse_json_events(text, reader) || !reader.finished() ||
        !spanish_texts_unique(reader.phrases))
        return std::nullopt;
    return std::move(reader.phrases);
}

std::string format_phrases(std::span<const Expression> phrases) {
    std::string out;
    out.reserve(expected_size(phrases));
    out += "{\n  \"version\": ";
    out += std::to_string(file_version);
    out += ",\n  \"expressions\": [";
    bool first = true;
    for (const Expression& phrase : phrases) {
        out += first ? "\n" : ",\n";
        first = false;
        append_phrase(out, phrase);
    }
    out += phrases.empty() ? "]" : "\n  ]";
    out += "\n}";
    return out;
}

std::vector<Expression> read_phrases(DataFile& file) {
    return read_record(file, parse_phrases);
}

} // namespace dravelo
