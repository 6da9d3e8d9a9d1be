// Respelling by the rules of docs/transcription.md. tools/transcribe.py made the
// catalog's respellings by the same rules, and the tests hold this code to its output,
// so the steps below follow its own: a word's units, its syllables, the stress, the sounds.
#include "respelling/respelling.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "text/unicode.h"

namespace dravelo {
namespace {

constexpr std::u32string_view vowel_letters = U"aeiouáéíóúü";
constexpr std::u32string_view strong_vowels = U"aeoáéó";
constexpr std::u32string_view weak_vowels = U"iuyíúü";
constexpr std::u32string_view accented_vowels = U"áéíóú";
constexpr std::u32string_view accented_weak_vowels = U"íú";
// c and g soften before these, and the u of qu and gu is silent.
constexpr std::u32string_view front_vowels = U"eiéí";

// Consonant pairs that may open a syllable together.
constexpr std::array<std::u32string_view, 12> onset_pairs = {
    U"pl", U"pr", U"bl", U"br", U"fl", U"fr", U"cl", U"cr", U"gl", U"gr", U"tr", U"dr"};

// Consonants said the same wherever they stand.
struct FixedSound {
    std::u32string_view letters;
    std::string_view sound;
};
constexpr std::array<FixedSound, 13> fixed_sounds = {{
    {U"b", "b"},
    {U"v", "b"},
    {U"z", "s"},
    {U"k", "k"},
    {U"qu", "k"},
    {U"j", "h"},
    {U"gu", "g"},
    {U"h", ""},
    {U"ch", "ch"},
    {U"ll", "y"},
    {U"y", "y"},
    {U"ñ", "ny"},
    {U"rr", "rr"},
}};

bool is_one_of(char32_t letter, std::u32string_view letters) {
    return letters.find(letter) != std::u32string_view::npos;
}

// Letters of any script, and the numbers that are not plain digits (², ½): the same
// characters as the pattern [^\W\d_] that tools/transcribe.py finds words with.
bool is_word_letter(char32_t code_point) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(code_point))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO: return true;
    default: return false;
    }
}

// The text as code points, lower case and composed, so that "É" and "e" + U+0301 are "é".
std::u32string lower_case_code_points(std::string_view text) {
    const std::string lower = to_lower(to_composed(text));
    std::u32string code_points;
    code_points.reserve(lower.size());
    for (std::size_t at = 0; at < lower.size();) {
        const DecodedCharacter d = decode_character(lower, at);
        code_points += static_cast<char32_t>(d.code_point);
        at += d.length;
    }
    return code_points;
}

// One letter of a word, or two said as one consonant: ch, ll, rr, and qu or gu before
// e or i.
struct Unit {
    std::u32string_view letters;
    bool vowel = false;
};

std::vector<Unit> units_of(std::u32string_view word) {
    std::vector<Unit> units;
    units.reserve(word.size());
    for (std::size_t i = 0; i < word.size();) {
        const std::u32string_view pair = word.substr(i, 2);
        const bool before_front_vowel = i + 2 < word.size() && is_one_of(word[i + 2], front_vowels);
        if (pair == U"ch" || pair == U"ll" || pair == U"rr" ||
            ((pair == U"qu" || pair == U"gu") && before_front_vowel)) {
            units.push_back({pair, false});
            i += 2;
            continue;
        }
        const char32_t letter = word[i];
        // y is a consonant before a vowel, otherwise a weak vowel ("hoy", a lone "y").
        const bool vowel = letter == U'y'
                               ? !(i + 1 < word.size() && is_one_of(word[i + 1], vowel_letters))
                               : is_one_of(letter, vowel_letters);
        units.push_back({word.substr(i, 1), vowel});
        ++i;
    }
    return units;
}

// Units [begin, end) of a word.
struct UnitRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Two vowels side by side share a syllable unless both are strong or an accented í or ú
// stands beside a strong one. Two weak vowels always share one: an accent on either
// only marks the stress ("cuí-da-te", "cons-truí").
bool share_syllable(char32_t first, char32_t second) {
    if (is_one_of(first, weak_vowels) && is_one_of(second, weak_vowels))
        return true;
    const bool both_strong = is_one_of(first, strong_vowels) && is_one_of(second, strong_vowels);
    return !both_strong && !is_one_of(first, accented_weak_vowels) &&
           !is_one_of(second, accented_weak_vowels);
}

// The vowels of each syllable, in order.
std::vector<UnitRange> nuclei_of(const std::vector<Unit>& units) {
    std::vector<UnitRange> nuclei;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (!units[i].vowel)
            continue;
        if (!nuclei.empty() && nuclei.back().end == i &&
            share_syllable(units[i - 1].letters.front(), units[i].letters.front()))
            nuclei.back().end = i + 1;
        else
            nuclei.push_back({i, i + 1});
    }
    return nuclei;
}

bool opens_syllable_together(const Unit& first, const Unit& second) {
    if (first.letters.size() != 1 || second.letters.size() != 1)
        return false;
    const char32_t pair[] = {first.letters.front(), second.letters.front()};
    return std::ranges::find(onset_pairs, std::u32string_view(pair, 2)) != onset_pairs.end();
}

// The unit each syllable starts at, then the word's end. Of the consonants between two
// nuclei, the last one opens the next syllable, or the last two when they may open one
// together. A word without vowels is one syllable.
std::vector<std::size_t> syllable_starts(const std::vector<Unit>& units,
                                         const std::vector<UnitRange>& nuclei) {
    std::vector<std::size_t> starts = {0};
    for (std::size_t n = 1; n < nuclei.size(); ++n) {
        const std::size_t gap = nuclei[n].begin - nuclei[n - 1].end;
        const std::size_t next = nuclei[n].begin;
        std::size_t taken = gap > 0 ? 1 : 0;
        if (gap >= 2 && opens_syllable_together(units[next - 2], units[next - 1]))
            taken = 2;
        starts.push_back(next - taken);
    }
    starts.push_back(units.size());
    return starts;
}

// The syllable with a written accent; otherwise the next-to-last when the word ends in a
// vowel, n or s, else the last. A final y counts as a consonant: "es'toi".
std::size_t stressed_syllable(std::u32string_view word, const std::vector<Unit>& units,
                              const std::vector<std::size_t>& starts) {
    const std::size_t syllables = starts.size() - 1;
    for (std::size_t k = 0; k < syllables; ++k)
        for (std::size_t i = starts[k]; i < starts[k + 1]; ++i)
            if (units[i].vowel && is_one_of(units[i].letters.front(), accented_vowels))
                return k;
    if (syllables > 1 && is_one_of(word.back(), U"aeiouns"))
        return syllables - 2;
    return syllables - 1;
}

char plain_vowel(char32_t letter) {
    switch (letter) {
    case U'a':
    case U'á': return 'a';
    case U'e':
    case U'é': return 'e';
    case U'o':
    case U'ó': return 'o';
    case U'u':
    case U'ú':
    case U'ü': return 'u';
    default: return 'i'; // i, í and a vowel y
    }
}

// A nucleus keeps the vowel of its peak; weak vowels before the peak glide (y, w), those
// after it are written i or u.
void write_vowel_sounds(const std::vector<Unit>& units, UnitRange nucleus,
                        std::vector<std::string>& sounds) {
    const auto letter = [&](std::size_t i) { return units[i].letters.front(); };
    std::size_t peak = nucleus.end;
    for (std::size_t i = nucleus.begin; i < nucleus.end && peak == nucleus.end; ++i)
        if (is_one_of(letter(i), strong_vowels) || is_one_of(letter(i), accented_weak_vowels))
            peak = i;
    if (peak == nucleus.end) {
        // Only weak vowels: the second is the peak ("ciudad", "cuida"), except a final y,
        // which always glides ("muy").
        const std::size_t last = nucleus.end - 1;
        const bool final_y =
            last > nucleus.begin && letter(last) == U'y' && last + 1 == units.size();
        peak = final_y ? last - 1 : last;
    }
    for (std::size_t i = nucleus.begin; i < nucleus.end; ++i) {
        char vowel = plain_vowel(letter(i));
        if (i < peak)
            vowel = vowel == 'i' ? 'y' : 'w';
        sounds[i] = std::string(1, vowel);
    }
}

// México and its family keep the x of the old spelling, said as a j: "'mehiko".
bool is_mexican(std::u32string_view word) {
    return std::ranges::any_of(
        std::array<std::u32string_view, 4>{U"mexic", U"méxic", U"mexiqu", U"méxiqu"},
        [&](std::u32string_view stem) { return word.starts_with(stem); });
}

std::string consonant_sound(const std::vector<Unit>& units, std::size_t i, bool mexican) {
    const std::u32string_view letters = units[i].letters;
    for (const FixedSound& fixed : fixed_sounds)
        if (letters == fixed.letters)
            return std::string(fixed.sound);
    const bool first = i == 0;
    const std::u32string_view before = first ? U"" : units[i - 1].letters;
    const bool before_front_vowel =
        i + 1 < units.size() && is_one_of(units[i + 1].letters.front(), front_vowels);
    if (letters == U"c")
        return before_front_vowel ? "s" : "k";
    if (letters == U"g")
        return before_front_vowel ? "h" : "g";
    if (letters == U"d")
        return first || before == U"n" || before == U"l" ? "d" : "th";
    if (letters == U"r")
        return first || before == U"l" || before == U"n" || before == U"s" ? "rr" : "r";
    if (letters == U"x")
        return mexican ? "h" : "ks";
    // Letters Spanish does not use are written as they are.
    std::string own;
    append_utf8(own, letters.front());
    return own;
}

// An x said "ks" between vowels is split k|s: its k closes the syllable before
// ("ek'samen"), so a stress mark falls between the two.
bool splits_x(const std::vector<Unit>& units, const std::vector<std::string>& sounds,
              std::size_t at) {
    return at > 0 && units[at].letters == U"x" && sounds[at] == "ks" && units[at - 1].vowel;
}

void append_respelt_word(std::string& out, std::u32string_view word) {
    const std::vector<Unit> units = units_of(word);
    const std::vector<UnitRange> nuclei = nuclei_of(units);
    const std::vector<std::size_t> starts = syllable_starts(units, nuclei);
    std::vector<std::string> sounds(units.size());
    for (const UnitRange& nucleus : nuclei)
        write_vowel_sounds(units, nucleus, sounds);
    const bool mexican = is_mexican(word);
    for (std::size_t i = 0; i < units.size(); ++i)
        if (!units[i].vowel)
            sounds[i] = consonant_sound(units, i, mexican);

    const std::size_t syllables = starts.size() - 1;
    const bool marked = syllables > 1;
    const std::size_t stressed = marked ? stressed_syllable(word, units, starts) : 0;
    for (std::size_t k = 0; k < syllables; ++k) {
        const std::size_t first = starts[k];
        const bool split = k > 0 && splits_x(units, sounds, first);
        if (split)
            out += 'k';
        if (marked && k == stressed)
            out += '\'';
        for (std::size_t i = first; i < starts[k + 1]; ++i)
            out += split && i == first ? std::string_view(sounds[i]).substr(1) : sounds[i];
    }
}

} // namespace

std::string respell(std::string_view text) {
    const std::u32string letters = lower_case_code_points(text);
    const std::u32string_view all = letters;
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    bool first_word = true;
    for (std::size_t begin = 0; begin < all.size();) {
        if (!is_word_letter(all[begin])) {
            ++begin;
            continue;
        }
        std::size_t end = begin + 1;
        while (end < all.size() && is_word_letter(all[end]))
            ++end;
        // A word with nothing to say (a lone "h") still keeps its place between spaces.
        if (!first_word)
            out += ' ';
        append_respelt_word(out, all.substr(begin, end - begin));
        first_word = false;
        begin = end;
    }
    return out;
}

} // namespace dravelo
