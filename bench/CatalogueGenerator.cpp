/*
 * Writes a catalogue record by record, drawing every choice from one std::mt19937 seeded from the
 * shape, so one seed always draws the same numbers in the same order. About 5 in 100 records are
 * written as a blank record for a deleted film. Each other record gets a typed title, or about 3
 * times in 100 a repeat of an earlier one. The title is stored with its leading article moved
 * behind, and the record is filled with a director, format, genre, year and number.
 */
#include "CatalogueGenerator.h"

#include "platform/text/VbText.h"
#include "records/CatalogRecord.h"
#include "records/TitleArticles.h"

#include <array>
#include <fstream>
#include <random>
#include <string_view>
#include <vector>

namespace bench {

namespace {

constexpr std::array<std::string_view, 96> kWords = {
    "Night", "City", "Love", "Last", "Dark", "Man", "Woman", "Return", "Star", "War", "Blue", "Red", "Black",
    "White", "Gold", "Silver", "River", "Mountain", "Sea", "Ocean", "Desert", "Island", "Kingdom", "Empire",
    "Ghost", "Shadow", "Dream", "Heart", "Fire", "Ice", "Storm", "Wind", "Rain", "Sun", "Moon", "Sky", "Road",
    "Street", "House", "Castle", "Garden", "Train", "Ship", "Bridge", "Tower", "King", "Queen", "Prince",
    "Princess", "Knight", "Soldier", "Spy", "Thief", "Doctor", "Detective", "Stranger", "Friend", "Enemy",
    "Secret", "Promise", "Journey", "Escape", "Hunt", "Game", "Dance", "Song", "Music", "Story", "Legend",
    "Wild", "Lost", "Hidden", "Broken", "Silent", "Golden", "Crimson", "Eternal", "Final", "First", "Second",
    "Time", "Day", "Summer", "Winter", "Autumn", "Spring", "Paris", "Rome", "Casablanca", "Vertigo", "Alien",
    "Psycho", "Jaws", "Heat", "Ran", "Brazil",
};
constexpr std::array<std::string_view, 5> kArticles = {"The ", "A ", "An ", "THE ", "AN "};
constexpr std::array<std::string_view, 4> kOddStarts = {"(", "'", "#", "-"};
constexpr std::array<std::string_view, 6> kDirectors = {
    "Hitchcock, Alfred", "Kurosawa, Akira", "Wilder, Billy", "Curtiz, Michael", "Scott, Ridley", "Mann, Michael",
};
constexpr std::array<std::string_view, 5> kGenres = {"AA", "DR", "CO", "SF", "WE"};

std::string typedTitle(std::mt19937& random) {
    std::string title;
    // Rolls 0 to 24 add an article, 25 and 26 an odd first character, 27 and 28 a number below
    // 2000 and a space, and the rest nothing. For example, roll 26 starts the title with "(", "'",
    // "#" or "-".
    const int roll = static_cast<int>(random() % 100);
    if (roll < 25) title += kArticles[random() % kArticles.size()];
    else if (roll < 27) title += kOddStarts[random() % kOddStarts.size()];
    else if (roll < 29) title += std::to_string(random() % 2000) + " ";
    const int words = 1 + static_cast<int>(random() % 5);
    for (int w = 0; w < words; ++w) {
        // Only the joiner before the third word can be " of the ", once in four draws.
        if (w > 0) title += w == 2 && random() % 4 == 0 ? " of the " : " ";
        title += kWords[random() % kWords.size()];
    }
    // One title in ten is all upper case, one all lower case, and the rest stay as built.
    const int casing = static_cast<int>(random() % 10);
    if (casing == 0) return platform::UCase(title);
    if (casing == 1) return platform::LCase(title);
    return title;
}

std::string formatLetter(std::mt19937& random) {
    // Gives "D" 45 times in 100, "V" 25, "L" 20, and no letter 10.
    const int roll = static_cast<int>(random() % 100);
    if (roll < 45) return "D";
    if (roll < 70) return "V";
    if (roll < 90) return "L";
    return ""; // a record without a format letter
}

} // namespace

bool WriteCatalogue(const std::string& path, const CatalogueShape& shape) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    std::mt19937 random(shape.seed);
    std::vector<std::string> earlier;
    const records::CatalogRecord free;
    for (std::int64_t n = 0; n < shape.records; ++n) {
        // A deleted record uses a single draw, so it shifts every later choice.
        if (random() % 100 < 5) { // deleted
            out.write(free.bytes().data(), static_cast<std::streamsize>(free.bytes().size()));
            continue;
        }
        std::string typed = !earlier.empty() && random() % 100 < 3 ? earlier[random() % earlier.size()]
                                                                   : typedTitle(random);
        // Only the first 4096 titles are kept for repeats, which bounds memory for any record
        // count.
        if (earlier.size() < 4096) earlier.push_back(typed);
        records::CatalogRecord r;
        r.setField("Title", records::MoveLeadingArticle(typed));
        r.setField("Director", kDirectors[random() % kDirectors.size()]);
        r.setField("Format", formatLetter(random));
        r.setField("Genre", kGenres[random() % kGenres.size()]);
        r.setField("Year", std::to_string(1930 + random() % 70));
        // The number counts deleted records too, so it skips them. If n = 4 is deleted, the next
        // record is numbered 6 and 5 is missing.
        r.setField("CassNo", std::to_string(n + 1));
        out.write(r.bytes().data(), static_cast<std::streamsize>(r.bytes().size()));
    }
    // The flushed stream still carries any earlier failed write, so one bad write anywhere makes
    // this false.
    return static_cast<bool>(out.flush());
}

} // namespace bench
