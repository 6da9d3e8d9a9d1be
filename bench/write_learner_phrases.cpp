// Writes phrases.json with 50,000 phrases of the learner's into the folder given, as the
// program saves them after an import: for measuring the start-up that reads them.
#include <cstdio>
#include <filesystem>

#include "app/factory.h"
#include "app/own_phrases.h"
#include "data/catalog.h"
#include "files/paths.h"
#include "learner_phrases.h"
#include "phrases/phrases_file.h"

int main(int argc, char** argv) {
    using namespace dravelo;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<Expression> builtin = load_embedded_catalog();
    DraveloApp app = create_app(builtin, std::nullopt);
    add_own_phrases(app, bench::learner_phrases(bench::many_phrases, builtin));
    DataFile file{phrases_path(folder)};
    const WriteResult written = replace_data_file(file, format_phrases(own_phrases(app)));
    if (!written.written() || own_phrases(app).size() != bench::many_phrases) {
        std::fprintf(stderr, "phrases.json could not be written in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
