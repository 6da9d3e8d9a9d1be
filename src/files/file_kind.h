// Which of the program's files: for the screen to name it.
#pragma once

namespace dravelo {

enum class FileKind {
    notes,
    settings,
    speech_options,
    study_options,
    practice,
    phrases,
    pack_options
};

} // namespace dravelo
