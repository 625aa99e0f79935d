#pragma once
// One film: 33 fixed-width fields of 8-bit text, blank-padded, 649 bytes on
// disk, with no separators. Record n of "Movkem.Dat" starts at (n - 1) * 649.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace records {

inline constexpr std::size_t kRecordLength = 649;
inline constexpr const char* kRecordFile = "Movkem.Dat";

struct FieldSpec {
    std::string_view name;   // field name, e.g. "Title"
    std::size_t width;
    std::size_t offset;
    std::string_view box;    // the main window's text box, empty for EOL
};

// In record order. Offsets are computed from the widths at compile time.
inline constexpr std::size_t kFieldCount = 33;
extern const std::array<FieldSpec, kFieldCount> kFields;
const FieldSpec* findField(std::string_view name);

// RecBuf: the record as bytes, always kRecordLength long.
class CatalogRecord {
public:
    CatalogRecord() : bytes_(kRecordLength, ' ') { setEol(); }
    explicit CatalogRecord(std::string bytes);

    const std::string& bytes() const { return bytes_; }
    std::string& bytes() { return bytes_; }

    // The field as stored (its full width).
    std::string field(std::string_view name) const;
    std::string field(const FieldSpec& f) const { return bytes_.substr(f.offset, f.width); }
    // Stores text cut or padded with blanks to the field's width.
    void setField(std::string_view name, std::string_view text);
    void setField(const FieldSpec& f, std::string_view text);

    // The 32 text fields to blanks; EOL is left alone.
    void blankFields();
    void setEol();
    // A free slot: every text field is blank, as Delete leaves a record and
    // as a slot the file grew past (or a cut last record) reads. EOL holds no
    // film: CR LF after a Delete, blanks in such a slot. A film stored
    // without a title is no free slot.
    bool isFree() const;

private:
    std::string bytes_;
};

} // namespace records
