// practice.json is read as strictly as settings.json: a file wrong anywhere gives the
// empty record as one set, never a mix. Keys a reader does not know are ignored, at
// the top level and in every card and log entry, as settings.json's reader does; a
// key written twice anywhere makes the file unusable.
#include "practice/practice_file.h"

#include <charconv>
#include <cmath>

#include "files/data_record.h"
#include "practice/calendar_day.h"
#include "json/json_tree.h"
#include "json/json_write.h"

namespace dravelo {
namespace {

constexpr int file_version = 1;
// Counts (reviews, lapses, elapsed days) beyond this are no one's practice but a
// damaged or hostile file; the bound leaves room for the scheduler to add to a count
// or to a day without overflowing an int.
constexpr std::uint64_t max_count = 1'000'000'000;

constexpr std::string_view spanish_to_english = "spanish_to_english";
constexpr std::string_view english_to_spanish = "english_to_spanish";

// A whole number from 0 to `most`, written without a fraction or an exponent.
std::optional<int> parse_count(const JsonNode& node, std::uint64_t most) {
    if (node.kind != JsonKind::integer || (node.negative && node.magnitude != 0) ||
        node.magnitude > most)
        return std::nullopt;
    return static_cast<int>(node.magnitude);
}

// The double nearest to the number as written; nothing for a number that falls
// outside a double's range (nlohmann refuses the too large ones already).
std::optional<double> parse_number(const JsonNode& node) {
    if (node.kind == JsonKind::integer) {
        const auto magnitude = static_cast<double>(node.magnitude);
        return node.negative ? -magnitude : magnitude;
    }
    if (node.kind != JsonKind::number)
        return std::nullopt;
    double value = 0;
    const char* const end = node.text.data() + node.text.size();
    const auto [stop, error] = std::from_chars(node.text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<Day> parse_date(const JsonNode& node) {
    if (node.kind != JsonKind::string)
        return std::nullopt;
    return parse_day(node.text);
}

std::optional<Direction> parse_direction(const JsonNode& node) {
    if (node.kind != JsonKind::string)
        return std::nullopt;
    if (node.text == spanish_to_english)
        return Direction::spanish_to_english;
    if (node.text == english_to_spanish)
        return Direction::english_to_spanish;
    return std::nullopt;
}

// record_fields also takes an array of the values in order; practice.json has only
// ever been written as objects, so an array is refused before it gets there.
std::optional<std::vector<const JsonNode*>>
object_fields(const JsonNode& node, std::initializer_list<std::string_view> names) {
    if (node.kind != JsonKind::object)
        return std::nullopt;
    return record_fields(node, names);
}

std::optional<CardMemory> parse_memory(const JsonNode& node) {
    const auto fields =
        object_fields(node, {"stability", "difficulty", "last_review", "due", "reviews", "lapses"});
    if (!fields)
        return std::nullopt;
    const auto& f = *fields;
    const auto stability = parse_number(*f[0]);
    const auto difficulty = parse_number(*f[1]);
    const auto last_review = parse_date(*f[2]);
    const auto due = parse_date(*f[3]);
    const auto reviews = parse_count(*f[4], max_count);
    if (!stability || !(*stability > 0) || !difficulty ||
        !(*difficulty >= 1 && *difficulty <= 10) || !last_review || !due || *due < *last_review ||
        !reviews || *reviews < 1)
        return std::nullopt;
    const auto lapses = parse_count(*f[5], static_cast<std::uint64_t>(*reviews));
    if (!lapses)
        return std::nullopt;
    return CardMemory{*stability, *difficulty, *last_review, *due, *reviews, *lapses};
}

std::optional<CardDirections> parse_card(const JsonNode& node) {
    if (node.kind != JsonKind::object)
        return std::nullopt;
    CardDirections card;
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const auto direction = node.keys[i] == spanish_to_english   ? &card.spanish_to_english
                               : node.keys[i] == english_to_spanish ? &card.english_to_spanish
                                                                    : nullptr;
        if (direction == nullptr)
            continue; // a key of a later version
        *direction = parse_memory(node.items[i]);
        if (!*direction)
            return std::nullopt;
    }
    if (!card.spanish_to_english && !card.english_to_spanish)
        return std::nullopt; // a card is only stored once graded
    return card;
}

std::optional<ReviewLogEntry> parse_log_entry(const JsonNode& node) {
    const auto fields =
        object_fields(node, {"date", "spanish", "direction", "grade", "elapsed_days"});
    if (!fields)
        return std::nullopt;
    const auto& f = *fields;
    const auto date = parse_date(*f[0]);
    const auto direction = parse_direction(*f[2]);
    const auto grade = parse_count(*f[3], 4);
    const auto elapsed = parse_count(*f[4], max_count);
    if (!date || f[1]->kind != JsonKind::string || !direction || !grade || *grade < 1 || !elapsed)
        return std::nullopt;
    return ReviewLogEntry{*date, f[1]->text, *direction, static_cast<Grade>(*grade), *elapsed};
}

// Digits of an int without a temporary string.
void append_int(std::string& out, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// The shortest decimal that reads back as the same double. JSON has no infinity or
// NaN: null stands there, which the reader refuses, as settings.json does.
void append_double(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Days as written, remembering the last one: the log's lines come many to a day.
// A day outside the years 0000-9999 has no written form: it comes out as "", which
// the reader refuses.
class DateWriter {
  public:
    void append(std::string& out, Day day) {
        if (!last_ || *last_ != day) {
            text_ = format_day(day);
            last_ = day;
        }
        out += '"';
        out += text_;
        out += '"';
    }

  private:
    std::optional<Day> last_;
    std::string text_;
};

std::string_view direction_name(Direction direction) {
    return direction == Direction::spanish_to_english ? spanish_to_english : english_to_spanish;
}

void append_direction(std::string& out, Direction direction) {
    out += '"';
    out += direction_name(direction);
    out += '"';
}

// One card direction on one line, so that the file reads as a table of cards.
void append_memory(std::string& out, DateWriter& dates, std::string_view direction,
                   const CardMemory& memory) {
    out += "      \"";
    out += direction;
    out += "\": {\"stability\": ";
    append_double(out, memory.stability);
    out += ", \"difficulty\": ";
    append_double(out, memory.difficulty);
    out += ", \"last_review\": ";
    dates.append(out, memory.last_review);
    out += ", \"due\": ";
    dates.append(out, memory.due);
    out += ", \"reviews\": ";
    append_int(out, memory.reviews);
    out += ", \"lapses\": ";
    append_int(out, memory.lapses);
    out += '}';
}

// One grade on one line: the file grows by a line per grade.
void append_log_entry(std::string& out, DateWriter& dates, const ReviewLogEntry& entry) {
    out += "    {\"date\": ";
    dates.append(out, entry.date);
    out += ", \"spanish\": ";
    append_json_string(out, entry.spanish);
    out += ", \"direction\": ";
    append_direction(out, entry.direction);
    out += ", \"grade\": ";
    append_int(out, static_cast<int>(entry.grade));
    out += ", \"elapsed_days\": ";
    append_int(out, entry.elapsed_days);
    out += '}';
}

// Enough for the text of a typical record in one allocation.
std::size_t expected_size(const PracticeRecord& record) {
    std::size_t size = 128;
    for (const auto& [spanish, card] : record.cards)
        size += spanish.size() + 32 +
                160 * (card.spanish_to_english.has_value() + card.english_to_spanish.has_value());
    for (const ReviewLogEntry& entry : record.log)
        size += entry.spanish.size() + 120;
    return size;
}

} // namespace

std::optional<PracticeRecord> parse_practice(std::string_view text) {
    // The log grows by a line a grade for as long as the program is used: its entries
    // are read as they come rather than kept in the tree, so no number of them is too
    // many and the tree stays the size of the cards.
    std::vector<ReviewLogEntry> log_entries;
    const auto take_log_entry = [&log_entries](const JsonNode& item) {
        auto entry = keys_unique(item) ? parse_log_entry(item) : std::nullopt;
        if (entry)
            log_entries.push_back(std::move(*entry));
        return entry.has_value();
    };
    const auto root = parse_json_streaming(text, "log", take_log_entry);
    // A key written twice leaves unclear what was meant, even one that is not read.
    if (!root || !keys_unique(*root))
        return std::nullopt;
    const auto fields =
        object_fields(*root, {"version", "new_per_day", "direction", "cards", "log"});
    if (!fields)
        return std::nullopt;
    const auto& f = *fields;
    const auto version = parse_count(*f[0], file_version);
    const auto new_per_day = parse_count(*f[1], max_new_per_day);
    const auto direction = parse_direction(*f[2]);
    const JsonNode& cards = *f[3];
    const JsonNode& log = *f[4];
    if (version != file_version || !new_per_day || !direction || cards.kind != JsonKind::object ||
        log.kind != JsonKind::array)
        return std::nullopt;

    PracticeRecord record;
    record.new_per_day = *new_per_day;
    record.direction = *direction;
    for (std::size_t i = 0; i < cards.items.size(); ++i) {
        auto card = parse_card(cards.items[i]);
        if (!card)
            return std::nullopt;
        record.cards.emplace(cards.keys[i], std::move(*card)); // keys are unique, checked above
    }
    record.log = std::move(log_entries);
    return record;
}

std::string format_practice(const PracticeRecord& record) {
    std::string out;
    out.reserve(expected_size(record));
    DateWriter dates;
    out += "{\n  \"version\": ";
    append_int(out, file_version);
    out += ",\n  \"new_per_day\": ";
    append_int(out, record.new_per_day);
    out += ",\n  \"direction\": ";
    append_direction(out, record.direction);
    out += ",\n  \"cards\": {";
    bool first = true;
    for (const auto& [spanish, card] : record.cards) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        append_json_string(out, spanish);
        out += ": {";
        bool first_direction = true;
        for (const Direction direction :
             {Direction::spanish_to_english, Direction::english_to_spanish}) {
            if (const auto& memory = memory_in(card, direction)) {
                out += first_direction ? "\n" : ",\n";
                first_direction = false;
                append_memory(out, dates, direction_name(direction), *memory);
            }
        }
        out += first_direction ? "}" : "\n    }";
    }
    out += record.cards.empty() ? "}" : "\n  }";
    out += ",\n  \"log\": [";
    first = true;
    for (const ReviewLogEntry& entry : record.log) {
        out += first ? "\n" : ",\n";
        first = false;
        append_log_entry(out, dates, entry);
    }
    out += record.log.empty() ? "]" : "\n  ]";
    out += "\n}";
    return out;
}

PracticeRecord read_practice(DataFile& file) {
    return read_record(file, parse_practice);
}

WriteResult save_practice(const PracticeRecord& record, DataFile& file) {
    return replace_data_file(file, format_practice(record));
}

} // namespace dravelo
