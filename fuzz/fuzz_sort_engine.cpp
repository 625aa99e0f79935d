// The sort engine on arbitrary record bytes, through its files, with the
// SortStatement texts of the sort runs: the first byte picks the pass, the rest
// is "Movkem.Dat". Every pass must succeed and write exactly the records it
// keeps, each as its title, its number and CR LF, in case-blind title order
// with ties in record order.
#include "FuzzSupport.h"
#include "platform/sortengine/CollatingTable.h"
#include "platform/sortengine/SortEngine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

using fuzzing::check;

namespace {

// Each record is 649 bytes long, the length that every statement's Record(649) names, so the
// catalogue bytes are cut into 649-byte records.
constexpr std::size_t kRecord = 649;
// Each output line is 40 title bytes, a 7-digit record number and CR LF: 40 + 7 + 2 = 49.
constexpr std::size_t kLine = 49;

// Indexed by pass. Every statement sorts bytes 1-40 ascending through UPPER.ALT and writes the
// title and number. Pass 0 keeps titles above "000000"; passes 1 to 3 keep records whose byte 266
// is D, L or V.
const char* const kStatements[] = {
    "S(1,40,C,A) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF ) Include(1,40,C,GT,\"000000\") Record(649)",
    "S(1,40,C,A) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF ) Include(266,1,C,EQ,\"D\") Record(649) ",
    "S(1,40,C,A) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF ) Include(266,1,C,EQ,\"L\") Record(649) ",
    "S(1,40,C,A) ALTSEQ(UPPER.ALT) OUTREC(1,40,Arrn,CRLF ) Include(266,1,C,EQ,\"V\") Record(649) ",
};

// Repeats each pass's Include test on a padded record. Pass 0 compares the 40 title bytes with
// "000000" and 34 blanks. Index 265 is the 1-based byte 266, so pass 2 keeps a record only if it
// holds 'L' there.
bool kept(std::size_t pass, const std::string& record) {
    if (pass == 0) return std::memcmp(record.data(), "000000                                  ", 40) > 0;
    return record[265] == "DLV"[pass - 1];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    // Without a byte there is no pass to pick.
    if (size == 0) return 0;
    // For example, a first byte of 7 gives pass 3, the "V" test.
    const std::size_t pass = data[0] % 4;
    const std::string catalogue(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string input = fuzzing::workFolder() + "/Movkem.Dat", output = fuzzing::workFolder() + "/Index.Dat";
    // Truncating keeps the bytes of an earlier run out of this run's input.
    std::ofstream(input, std::ios::binary | std::ios::trunc) << catalogue;

    // Both start at -1, so an engine that never sets them fails the check below.
    std::int32_t count = -1, rc = -1;
    const auto outcome = sortengine::s_1mains(input, output, kStatements[pass], count, rc);
    check(rc == 0 && outcome.rc == sortengine::ReturnCode::Ok, "a sound input failed");

    std::ifstream in(output, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string lines = bytes.str();
    // For example, 3 kept records must give exactly 147 bytes.
    check(lines.size() == static_cast<std::size_t>(count) * kLine, "the count is not the number of lines");

    // The records as the record file reads them: the last one blank-padded.
    std::vector<std::string> records;
    // A 700-byte catalogue gives two records, the second made of 51 bytes and 598 blanks. A
    // catalogue of no bytes gives no records, so the count must be 0.
    for (std::size_t at = 0; at < catalogue.size(); at += kRecord) {
        std::string r = catalogue.substr(at, kRecord);
        r.resize(kRecord, ' ');
        records.push_back(std::move(r));
    }
    std::size_t expected = 0;
    for (const auto& r : records) expected += kept(pass, r);
    check(static_cast<std::size_t>(count) == expected, "a record was lost or added");

    // Maps each byte to its weight, so two titles that differ only in case get equal keys.
    const auto& weight = sortengine::FindCollatingTable("UPPER.ALT")->weight;
    std::string previousKey;
    long previousNumber = 0;
    for (std::size_t n = 0; n < static_cast<std::size_t>(count); ++n) {
        const std::string_view line(lines.data() + n * kLine, kLine);
        check(line.substr(47) == "\r\n", "a line does not end in CR LF");
        long number = 0;
        // Bytes 41-47 hold the record number as seven decimal digits; "0000012" gives 12.
        for (char c : line.substr(40, 7)) {
            check(c >= '0' && c <= '9', "the record number is no number");
            number = number * 10 + (c - '0');
        }
        check(number >= 1 && static_cast<std::size_t>(number) <= records.size(), "no such record");
        const std::string& r = records[static_cast<std::size_t>(number) - 1];
        check(line.substr(0, 40) == std::string_view(r).substr(0, 40), "the title is not the record's");
        check(kept(pass, r), "a record that fails the test is listed");
        std::string key(line.substr(0, 40));
        for (char& c : key) c = static_cast<char>(weight[static_cast<unsigned char>(c)]);
        // Keys must rise, and equal keys must rise in record number. A stable, case-blind order
        // passes; a record listed twice fails.
        check(n == 0 || previousKey < key || (previousKey == key && previousNumber < number), "out of order");
        previousKey = std::move(key);
        previousNumber = number;
    }
    return 0;
}
