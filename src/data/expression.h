// One entry of the catalog.
#pragma once

#include <string>
#include <vector>

#include "data/level.h"

namespace dravelo {

struct Example {
    std::string spanish;
    std::string english;

    friend bool operator==(const Example&, const Example&) = default;
};

struct Expression {
    std::string spanish; // also the key of the expression's note
    std::string transcription;
    std::string english;
    std::string category; // the Spanish category name, as stored
    std::vector<Example> examples;
    Level level = Level::A1;

    friend bool operator==(const Expression&, const Expression&) = default;
};

} // namespace dravelo
