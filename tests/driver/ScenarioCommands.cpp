/*
 * Defines every scenario command as one row of kRows: its usage line, the function that runs it
 * against a ScenarioDriver, and an optional extra check. build turns each row into a CommandSpec,
 * taking the name from the usage line's leading plain words and building a CommandGrammar from the
 * rest. commandTable builds that list once, and findCommand looks names up in it. Runners read
 * arguments by position, in the order their usage line lays them out.
 */
#include "ScenarioCommands.h"

#include "ScenarioDriver.h"
#include "platform/clock/Clock.h"
#include "records/CatalogRecord.h"

#include <cstdint>

namespace scenario {

namespace {

using Args = const std::vector<Arg>&;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// small narrows the value to int, for counts, pages and help topics.
std::int64_t number(const Arg& a) { return std::stoll(a.text); }
int small(const Arg& a) { return static_cast<int>(number(a)); }

// A value wider than its field could never be stored as written.
std::string fits(const Arg& field, const Arg& value) {
    // An unknown field name gives no message here; the grammar's <field> slot reports it.
    const records::FieldSpec* spec = records::findField(field.text);
    // Compares the value's size in bytes: a 30-byte field given 31 characters gives "holds 30
    // bytes, the value has 31".
    if (spec && value.text.size() > spec->width)
        return field.text + " holds " + std::to_string(spec->width) + " bytes, the value has " +
               std::to_string(value.text.size());
    return "";
}

std::string checkRecord(Args a) {
    // After the record number, arguments come in field and value pairs from index 1; i + 1 < size
    // stops before a lone trailing argument.
    for (std::size_t i = 1; i + 1 < a.size(); i += 2)
        if (std::string why = fits(a[i], a[i + 1]); !why.empty()) return why;
    return "";
}

// Only used for "expect record", whose field is at index 1 and value at index 2.
std::string checkExpectRecord(Args a) { return fits(a[1], a[2]); }

void writeRecord(ScenarioDriver& d, Args a) {
    std::vector<std::pair<std::string, std::string>> fields;
    for (std::size_t i = 1; i + 1 < a.size(); i += 2) fields.emplace_back(a[i].text, a[i + 1].text);
    d.writeRecord(number(a[0]), fields);
}

// The content once, or as many times over as `times` says: an index of
// a thousand lines is written as one line and its count.
void writeRepeated(ScenarioDriver& d, Args a) {
    std::string content;
    // With times given, the arguments are file, content, the word times and the count, so the
    // count is a[3]. A count of 0 or less writes an empty file.
    for (std::int64_t i = a.size() > 2 ? number(a[3]) : 1; i > 0; --i) content += a[1].text;
    d.writeFile(a[0].text, content);
}

// Any word other than yes, no or cancel maps to Ok; besides those three, the grammar lets only ok
// through.
MsgResult result(const std::string& word) {
    if (word == "yes") return MsgResult::Yes;
    if (word == "no") return MsgResult::No;
    if (word == "cancel") return MsgResult::Cancel;
    return MsgResult::Ok;
}

void expectMsgBox(ScenarioDriver& d, Args a) {
    // The text comes first, then optional pairs that the grammar allows only as title, icon,
    // buttons, in that order, each at most once.
    MsgBoxExpectation e{a[0].text, {}, {}, {}};
    for (std::size_t i = 1; i + 1 < a.size(); i += 2) {
        const std::string& v = a[i + 1].text;
        if (a[i].text == "title") e.title = v;
        else if (a[i].text == "icon")
            e.icon = v == "exclamation" ? MsgIcon::Exclamation : v == "question" ? MsgIcon::Question : MsgIcon::None;
        else if (a[i].text == "buttons")
            e.buttons = v == "yesno" ? MsgButtons::YesNo : v == "okcancel" ? MsgButtons::OkCancel : MsgButtons::Ok;
    }
    d.expectMessageBox(e);
}

// Copies argument text from index from on, for example every item after the list name.
std::vector<std::string> texts(Args a, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < a.size(); ++i) out.push_back(a[i].text);
    return out;
}

// The time is parsed here so a bad time fails the check, before the runner dereferences the parse
// result.
std::string checkClock(Args a) {
    return platform::ParseDateTime(a[0].text) ? "" : "the clock takes \"MM-DD-YYYY HH:MM:SS\", found " + a[0].text;
}

// Page, the word line, the line number and the text sit at 0 to 3; optional bold and underline
// pairs follow from index 4. An option left out stays unset.
void expectPageLine(ScenarioDriver& d, Args a) {
    std::optional<bool> bold, underline;
    for (std::size_t i = 4; i + 1 < a.size(); i += 2)
        (a[i].text == "bold" ? bold : underline) = a[i + 1].text == "yes";
    d.expectPageLine(small(a[0]), small(a[2]), a[3].text, bold, underline);
}

// run is null only for the scenario row, which just names the scenario; check adds validation the
// grammar cannot express.
struct Row {
    std::string_view usage;
    void (*run)(ScenarioDriver&, Args);
    std::string (*check)(Args) = nullptr;
};

// clang-format off
const Row kRows[] = {
    {"scenario \"<name>\"", nullptr},
    {"file <file> \"<content>\" [times <count>]", writeRepeated},
    {"record <record> [<field> \"<value>\"]...", writeRecord, checkRecord},
    {"start", [](ScenarioDriver& d, Args) { d.start(); }},
    {"start main", [](ScenarioDriver& d, Args) { d.startMain(); }},
    {"click <control>", [](ScenarioDriver& d, Args a) { d.click(a[0].text); }},
    {"pick <list> \"<item>\"", [](ScenarioDriver& d, Args a) { d.pick(a[0].text, a[1].text); }},
    {"menu <menu>", [](ScenarioDriver& d, Args a) { d.menu(a[0].text); }},
    {"type \"<text>\"", [](ScenarioDriver& d, Args a) { d.type(a[0].text); }},
    {"key <key>", [](ScenarioDriver& d, Args a) { d.key(a[0].text); }},
    {"close <window>", [](ScenarioDriver& d, Args a) { d.close(a[0].text); }},
    {"dblclick <control>", [](ScenarioDriver& d, Args a) { d.dblclick(a[0].text); }},
    {"touch <file> \"<when>\"", [](ScenarioDriver& d, Args a) { d.touch(a[0].text, a[1].text); }},
    {"drive A|B \"<folder>\"|none", [](ScenarioDriver& d, Args a) {
         // The first argument is the letter A or B; a quoted folder is passed on, and none passes
         // nullopt.
         d.drive(a[0].text[0], a[1].quoted ? std::optional(a[1].text) : std::nullopt); }},
    {"answer yes|no|ok|cancel", [](ScenarioDriver& d, Args a) { d.answerMessage(result(a[0].text)); }},
    {"answer input \"<text>\"|cancel", [](ScenarioDriver& d, Args a) {
         // A quoted text answers the box; the bare word cancel gives nullopt.
         d.answerInput(a[0].quoted ? std::optional(a[0].text) : std::nullopt); }},
    {"answer color <color>|cancel", [](ScenarioDriver& d, Args a) {
         // The word cancel gives nullopt; a number is passed as a 32-bit colour value.
         d.answerColor(a[0].text == "cancel" ? std::nullopt : std::optional(static_cast<std::int32_t>(number(a[0])))); }},
    {"answer printer ok|cancel", [](ScenarioDriver& d, Args a) { d.answerPrinter(a[0].text == "ok"); }},
    {"fault write|read <file>", [](ScenarioDriver& d, Args a) {
         d.fault(a[0].text == "write" ? platform::disk::Call::Write : platform::disk::Call::Read, a[1].text); }},
    {"fault none", [](ScenarioDriver& d, Args) { d.clearFaults(); }},
    {"fault print", [](ScenarioDriver& d, Args) { d.faultPrint(); }},
    {"clock \"<time>\"", [](ScenarioDriver& d, Args a) { d.setClock(*platform::ParseDateTime(a[0].text)); },
     checkClock},
    {"expect msgbox \"<text>\" [title \"<title>\"] [icon exclamation|question|none] [buttons ok|yesno|okcancel]", expectMsgBox},
    {"expect msgbox like \"<part>\"", [](ScenarioDriver& d, Args a) { d.expectMessageBoxLike(a[0].text); }},
    {"expect input \"<prompt>\" [title \"<title>\"]", [](ScenarioDriver& d, Args a) {
         // With a title, the arguments are the prompt, the word title and the title, so more than
         // two arguments means the title is at a[2].
         d.expectInputBox(a[0].text, a.size() > 2 ? std::optional(a[2].text) : std::nullopt); }},
    {"expect text <control> \"<text>\"", [](ScenarioDriver& d, Args a) { d.expectText(a[0].text, a[1].text); }},
    {"expect caption <name> \"<caption>\"", [](ScenarioDriver& d, Args a) { d.expectCaption(a[0].text, a[1].text); }},
    {"expect visible <name> yes|no", [](ScenarioDriver& d, Args a) { d.expectVisible(a[0].text, a[1].text == "yes"); }},
    {"expect enabled <name> yes|no", [](ScenarioDriver& d, Args a) { d.expectEnabled(a[0].text, a[1].text == "yes"); }},
    {"expect marked <control> yes|no", [](ScenarioDriver& d, Args a) { d.expectMarked(a[0].text, a[1].text == "yes"); }},
    {"expect focus <control>", [](ScenarioDriver& d, Args a) { d.expectFocus(a[0].text); }},
    {"expect items <list> [\"<item>\"]...", [](ScenarioDriver& d, Args a) { d.expectItems(a[0].text, texts(a, 1)); }},
    {"expect var <variable> \"<value>\"", [](ScenarioDriver& d, Args a) { d.expectVariable(a[0].text, a[1].text); }},
    {"expect record <record> <field> \"<value>\"", [](ScenarioDriver& d, Args a) {
         d.expectRecord(number(a[0]), a[1].text, a[2].text); }, checkExpectRecord},
    {"expect file <file> \"<content>\"", [](ScenarioDriver& d, Args a) { d.expectFile(a[0].text, a[1].text); }},
    {"expect nofile <file>", [](ScenarioDriver& d, Args a) { d.expectNoFile(a[0].text); }},
    {"expect size <file> <bytes>", [](ScenarioDriver& d, Args a) { d.expectSize(a[0].text, number(a[1])); }},
    {"expect beeps <count>", [](ScenarioDriver& d, Args a) { d.expectBeeps(small(a[0])); }},
    {"expect helpid <topic>", [](ScenarioDriver& d, Args a) { d.expectHelpId(small(a[0])); }},
    {"expect color <name> back|fore <color>", [](ScenarioDriver& d, Args a) {
         d.expectColor(a[0].text, a[1].text == "back", static_cast<std::int32_t>(number(a[2]))); }},
    {"expect page <page> line <line> \"<text>\" [bold yes|no] [underline yes|no]", expectPageLine},
    {"expect pages <count>", [](ScenarioDriver& d, Args a) { d.expectPages(small(a[0])); }},
    {"expect loaded <window> yes|no", [](ScenarioDriver& d, Args a) { d.expectLoaded(a[0].text, a[1].text == "yes"); }},
    {"expect ended", [](ScenarioDriver& d, Args) { d.expectEnded(); }},
};
// clang-format on

// The name is the leading plain words of the usage line: up to the first
// placeholder, string, group or choice.
int nameWords(std::string_view usage) {
    // Counts words until one holds '<', '"', '[' or '|'. "expect msgbox like \"<part>\"" gives 3,
    // and "answer yes|no|ok|cancel" gives 1, so its name is just answer.
    int words = 0;
    for (std::size_t i = 0; i < usage.size();) {
        std::size_t end = usage.find(' ', i);
        std::string_view word = usage.substr(i, end - i);
        if (word.find_first_of("<\"[|") != std::string_view::npos) break;
        ++words;
        if (end == std::string_view::npos) break;
        i = end + 1;
    }
    return words;
}

// Cuts the name at the space after the last name word. For a line with no arguments, such as
// "start", find returns npos and the whole line becomes the name.
std::vector<CommandSpec> build() {
    std::vector<CommandSpec> out;
    for (const Row& row : kRows) {
        int words = nameWords(row.usage);
        std::string_view name = row.usage;
        std::size_t end = 0;
        for (int w = 0; w < words; ++w) end = name.find(' ', end + (w ? 1 : 0));
        out.push_back({std::string(name.substr(0, end)), std::string(row.usage), CommandGrammar(row.usage, words),
                       row.check, row.run});
    }
    return out;
}

} // namespace

// The function-local static builds the table on the first call only.
const std::vector<CommandSpec>& commandTable() {
    static const std::vector<CommandSpec> table = build();
    return table;
}

// Returns the first row whose name equals name exactly. "fault", "fault none" and "fault print"
// are separate entries, so "fault none" is found only when both words are passed.
const CommandSpec* findCommand(std::string_view name) {
    for (const auto& spec : commandTable())
        if (spec.name == name) return &spec;
    return nullptr;
}

} // namespace scenario
