// The command line's import: sorted as the preview sorts, written at once and durably.
#include "app/phrase_import.h"

#include <string>
#include <system_error>
#include <vector>

#include "app/import_rows.h"
#include "app/own_phrases.h"
#include "files/paths.h"
#include "instance/instance_lock.h"
#include "instance/instance_paths.h"
#include "phrases/phrases_file.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

// Command-line messages go out in English whatever the window's language is, and line_reason takes
// it to word each refused line.
constexpr UILanguage output_language = UILanguage::English;

// A failure that leaves standard output empty: status 1, with the text for standard error.
CommandLineAnswer failed(std::string err) {
    return {.exit_status = 1, .err = std::move(err)};
}

// Words for why the whole file was refused, placed after the file's name and before "nothing was
// added"; the empty return after the switch is reached only by a value outside the enum.
std::string refusal_text(WholeTextRefusal refusal) {
    switch (refusal) {
    case WholeTextRefusal::not_text: return "not a text file (it holds NUL bytes)";
    case WholeTextRefusal::too_large: return "over 64 MiB";
    case WholeTextRefusal::unreadable: return "cannot be read";
    }
    return {};
}

// One "dravelo: FILE:LINE: reason" line for each refused line, in the order the rows hold them,
// each ending in a newline; empty when no line was refused.
std::string refused_lines(const std::string& file, const ImportRows& rows) {
    std::string text;
    for (const RefusedLine& line : rows.refused)
        text += "dravelo: " + file + ":" + std::to_string(line.line) + ": " +
                line_reason(output_language, line.reason, line.column) + "\n";
    return text;
}

// Singular for exactly one, plural otherwise, zero included: 1 gives "1 phrase", 0 gives "0
// phrases" and 3 gives "3 phrases".
std::string phrases_counted(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " phrase" : " phrases");
}

std::string lines_counted(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " line" : " lines");
}

// The reason the write failed, shown in parentheses after the target file's name.
std::string what_went_wrong(WriteFailure failure) {
    switch (failure) {
    case WriteFailure::no_folder: return "there is no folder to write in";
    case WriteFailure::permission_denied: return "permission denied";
    case WriteFailure::read_only_disk: return "the disk is read-only";
    case WriteFailure::disk_full: return "the disk is full";
    case WriteFailure::folder_missing: return "the folder is missing";
    case WriteFailure::other: return "the write failed";
    }
    return {};
}

} // namespace

CommandLineAnswer import_phrases(const ImportRequest& request,
                                 const std::optional<std::filesystem::path>& data_dir,
                                 std::span<const Expression> catalog) {
    // Made valid UTF-8 once, since most messages below repeat the name.
    const std::string file = to_valid_utf8(request.file.native());
    if (!data_dir)
        return failed("dravelo: there is no folder for the program's files; nothing was added\n");
    // Held until the file is written: a window started meanwhile waits for it.
    std::error_code error;
    // The lock's path is worked out from the canonical folder, so two spellings of one folder meet
    // at one lock; if canonicalising fails, the folder is used as given.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(*data_dir, error);
    const LockAttempt lock =
        try_lock_instance(choose_instance_paths(error ? *data_dir : folder, nullptr).lock);
    // Only a lock held by another process refuses the import; any other outcome of the attempt
    // carries on.
    if (lock.state == LockState::held_by_another)
        return failed("dravelo: Dravelo is running on " + to_valid_utf8(data_dir->native()) +
                      "; close it first, or paste the rows in its window. Nothing was added.\n");

    // The learner's phrases are read only once the lock is tried, so the read and the write below
    // both happen while it is held.
    DataFile phrases_file{phrases_path(data_dir)};
    std::vector<Expression> phrases = read_phrases(phrases_file);
    ImportRows rows = sort_import_file(request.file, catalog, phrases);
    if (rows.refusal)
        return failed("dravelo: " + file + ": " + refusal_text(*rows.refusal) +
                      "; nothing was added\n");
    CommandLineAnswer answer{.err = refused_lines(file, rows)};
    // All or nothing: with any refused line and no --skip-bad-lines, nothing is written. With 2
    // lines refused and 5 good rows, the message reads "2 lines of FILE refused; nothing was added
    // (--skip-bad-lines adds the other 5 phrases)".
    if (!rows.refused.empty() && !request.skip_bad_lines) {
        answer.exit_status = 1;
        answer.err += "dravelo: " + lines_counted(rows.refused.size()) + " of " + file +
                      " refused; nothing was added";
        if (!rows.phrases.empty())
            answer.err +=
                " (--skip-bad-lines adds the other " + phrases_counted(rows.phrases.size()) + ")";
        answer.err += "\n";
        return answer;
    }
    // Also reached when skipping, so a file of refused or already known rows fails rather than
    // rewriting an unchanged phrases.json.
    if (rows.phrases.empty()) {
        answer.exit_status = 1;
        answer.err += "dravelo: " + file + " holds no new phrase; nothing was added\n";
        return answer;
    }

    for (Expression& phrase : rows.phrases)
        fill_in_respelling(phrase); // as in the window
    // Where the new phrases start, so the report below lists only them, in the file's order.
    const std::size_t first_added = phrases.size();
    phrases.insert(phrases.end(), rows.phrases.begin(), rows.phrases.end());
    const std::string target = to_valid_utf8(phrases_file.path->native());
    const WriteResult written = replace_data_file(phrases_file, format_phrases(phrases));
    // The note about a set-aside file is added even when the write that follows fails.
    if (written.set_aside_as)
        answer.err += "dravelo: " + target + " could not be read; it is kept as " +
                      to_valid_utf8(written.set_aside_as->native()) + "\n";
    if (!written.written()) {
        answer.exit_status = 1;
        answer.err += "dravelo: " + target + " cannot be written (" +
                      what_went_wrong(*written.failure) + "); nothing was added\n";
        return answer;
    }
    // On success the report goes to standard output with status 0, while any refused lines
    // gathered above stay on standard error.
    answer.out = "Added " + phrases_counted(rows.phrases.size()) + " to " + target + ":\n";
    for (std::size_t i = first_added; i < phrases.size(); ++i)
        answer.out += "  " + phrases[i].spanish + "\n";
    if (!rows.refused.empty())
        answer.out += "Left out " + lines_counted(rows.refused.size()) + ".\n";
    return answer;
}

} // namespace dravelo
