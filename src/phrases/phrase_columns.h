// The columns of a row of phrases and the names a header gives them.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace dravelo {

enum class PhraseColumn {
    spanish,
    english,
    level,
    category,
    respelling,
    example_1_spanish,
    example_1_english,
    example_2_spanish,
    example_2_english,
};

// The order of a row without a header, which is also the order the writer uses.
inline constexpr std::array<PhraseColumn, 9> usual_column_order{
    PhraseColumn::spanish,
    PhraseColumn::english,
    PhraseColumn::level,
    PhraseColumn::category,
    PhraseColumn::respelling,
    PhraseColumn::example_1_spanish,
    PhraseColumn::example_1_english,
    PhraseColumn::example_2_spanish,
    PhraseColumn::example_2_english,
};

// The English name the writer gives a column in its header.
std::string_view column_title(PhraseColumn column);

// The column a header names, in English or Spanish, in any case, with or without
// accents, punctuation between words ignored: "Inglés", "example 1 (Spanish)",
// "EJEMPLO_2_ESPAÑOL".
std::optional<PhraseColumn> column_named(std::string_view name);

// The columns of a header, in its order, when every name is one of them, none twice
// and both the Spanish and the English are there; empty names may only end it.
std::optional<std::vector<PhraseColumn>> columns_named(const std::vector<std::string_view>& names);

} // namespace dravelo
