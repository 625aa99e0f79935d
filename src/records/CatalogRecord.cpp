/*
 * Lays out the 33 record fields at compile time from their widths, then reads and writes them in a
 * byte string of fixed length. findField looks a field up by name, and spec throws for a name it
 * does not know. Every write keeps a field at its own width, so the offsets of all later fields
 * stay fixed.
 */
#include "records/CatalogRecord.h"

#include <stdexcept>

namespace records {

namespace {
struct Row {
    std::string_view name;
    std::size_t width;
    std::string_view box;
};
// Each offset is the sum of the widths before it: Title at 0, Director at 40, Star1 at 70.
constexpr Row kRows[kFieldCount] = {
    {"Title", 40, "txtTitle"},         {"Director", 30, "txtDirector"},
    {"Star1", 30, "txtStar1"},         {"Star2", 30, "txtStar2"},
    {"Star3", 30, "txtStar3"},         {"Star4", 30, "txtStar4"},
    {"Star5", 30, "txtStar5"},         {"Star6", 30, "txtStar6"},
    {"Label", 15, "txtLabel"},         {"Format", 1, "txtFormat"},
    {"NumReel", 1, "txtNumReel"},      {"Genre", 2, "txtGenre"},
    {"Time", 3, "txtTime"},            {"Year", 4, "txtYear"},
    {"CassNo", 5, "txtCassNo"},        {"Letter", 1, "txtLetter"},
    {"CLV1", 3, "txtCLV1"},            {"Color1", 6, "txtColor1"},
    {"Producer", 30, "txtProducer"},   {"Cinematographer", 30, "txtCinematographer"},
    {"Written", 50, "txtWritten"},     {"Music", 30, "txtMusic"},
    {"Choreography", 30, "txtChoreography"}, {"SetDirection", 30, "txtSetDirection"},
    {"Costume", 30, "txtCostume"},     {"Sound", 15, "txtSound"},
    {"Awards", 60, "txtAwards"},       {"Rating", 5, "txtRating"},
    {"Package", 15, "txtPackage"},     {"Purchase", 8, "txtPurchase"},
    {"Cost", 8, "txtCost"},            {"Ratings", 15, "txtRatings"},
    {"EOL", 2, ""},
};

constexpr std::array<FieldSpec, kFieldCount> layout() {
    std::array<FieldSpec, kFieldCount> out{};
    std::size_t offset = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        out[i] = {kRows[i].name, kRows[i].width, offset, kRows[i].box};
        offset += kRows[i].width;
    }
    return out;
}
// EOL takes the last two bytes, so it must start at 647; any change to a width that breaks the
// total stops the build.
static_assert(layout()[kFieldCount - 1].offset + 2 == kRecordLength, "fields must fill 649 bytes");
} // namespace

const std::array<FieldSpec, kFieldCount> kFields = layout();

const FieldSpec* findField(std::string_view name) {
    for (const auto& f : kFields)
        if (f.name == name) return &f;
    return nullptr;
}

// Shorter input is padded with blanks and longer input is cut to 649 bytes. A cut record of 600
// bytes gains 49 blanks, EOL included.
CatalogRecord::CatalogRecord(std::string bytes) : bytes_(std::move(bytes)) { bytes_.resize(kRecordLength, ' '); }

static const FieldSpec& spec(std::string_view name) {
    if (const auto* f = findField(name)) return *f;
    // An unknown name throws rather than reading or writing a field that does not exist.
    throw std::out_of_range("no record field " + std::string(name));
}

std::string CatalogRecord::field(std::string_view name) const { return field(spec(name)); }

void CatalogRecord::setField(std::string_view name, std::string_view text) { setField(spec(name), text); }

void CatalogRecord::setField(const FieldSpec& f, std::string_view text) {
    // For Year, with width 4, "19845" is stored as "1984" and "84" as "84" followed by two blanks.
    // The record's length never changes.
    std::string v(text.substr(0, f.width));
    v.resize(f.width, ' ');
    bytes_.replace(f.offset, f.width, v);
}

// Writes 647 blanks from offset 0, leaving the two EOL bytes as they were.
void CatalogRecord::blankFields() { bytes_.replace(0, kRecordLength - 2, kRecordLength - 2, ' '); }

void CatalogRecord::setEol() {
    bytes_[kRecordLength - 2] = '\r';
    bytes_[kRecordLength - 1] = '\n';
}

bool CatalogRecord::isFree() const {
    // Only the first 647 bytes are checked, so EOL as CR LF or as blanks both leave a slot free.
    return std::string_view(bytes_).substr(0, kRecordLength - 2).find_first_not_of(' ') == std::string_view::npos;
}

} // namespace records
