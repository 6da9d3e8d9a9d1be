// Any bytes as a catalog document: no crash, whatever is loaded is valid UTF-8, since
// the loaded catalog is shown without further checks, and a document read straight
// from its text gives the entries the strict reading gives.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/catalog.h"
#include "data/catalog_stream.h"
#include "data/catalog_tree.h"
#include "text/unicode.h"

using namespace dravelo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    if (const auto usual = read_usual_catalog(document)) {
        const auto strict = read_catalog_tree(document);
        if (!strict || *strict != *usual)
            __builtin_trap();
    }
    for (const Expression& e : load_catalog(document)) {
        if (!is_valid_utf8(e.spanish) || !is_valid_utf8(e.transcription) ||
            !is_valid_utf8(e.english) || !is_valid_utf8(e.category))
            __builtin_trap();
        for (const Example& example : e.examples)
            if (!is_valid_utf8(example.spanish) || !is_valid_utf8(example.english))
                __builtin_trap();
    }
    return 0;
}
