// The study options in their file.
#include "settings/study_options_file.h"

#include "files/data_record.h"
#include "settings/flag_record.h"

namespace dravelo {

// Index 0 is self_test and index 1 is ignore_accents, following the names list given to
// parse_flags and the field order of StudyOptions.
std::optional<StudyOptions> parse_study_options(std::string_view text) {
    const auto flags = parse_flags(text, {"self_test", "ignore_accents"});
    if (!flags)
        return std::nullopt;
    return StudyOptions{(*flags)[0], (*flags)[1]};
}

// The keys must stay the same as those parse_study_options asks for, or a file written here would
// be rejected on the next read.
std::string format_study_options(const StudyOptions& options) {
    return format_flags(
        {{"self_test", options.self_test}, {"ignore_accents", options.ignore_accents}});
}

StudyOptions read_study_options(DataFile& file) {
    return read_record(file, parse_study_options);
}

} // namespace dravelo
