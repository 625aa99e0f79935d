// The checks of ScenarioDriver on what a person sees and what lands on
// disk. A control's values come from its property table (Control::property)
// only. Visible and enabled are what the person meets: a control inside a
// hidden container is not visible, whatever its own property says.
#include "ControlLookup.h"
#include "ScenarioDriver.h"
#include "ScenarioFailure.h"
#include "ScenarioText.h"
#include "app/Program.h"
#include "platform/printer/PrintJob.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/MenuItem.h"
#include "platform/forms/Window.h"
#include "records/CatalogRecord.h"

namespace scenario {

namespace {

// `what` goes straight before the quoted value, so callers pass "" or a label ending in a space:
// expectRecord gives `expected NAME "x", found "y"`.
void expectEqual(const std::string& what, const std::string& expected, const std::string& found) {
    if (expected != found)
        throw ScenarioFailure("expected " + what + inQuotes(expected) + ", found " + inQuotes(found) +
                              differenceHint(expected, found));
}

const char* yesNo(bool b) { return b ? "yes" : "no"; }

// For a system colour the low eight bits are added after the full number.
std::string colorText(std::int32_t c) {
    std::string s = std::to_string(c);
    if (forms::isSystemColor(c)) s += " (system colour " + std::to_string(c & 0xFF) + ")";
    return s;
}

// A flag of the property table ("Visible", "Enabled").
bool flag(const forms::Control& c, const char* property) { return c.property(property) == "True"; }

// The flag as the person meets it: the control's own and every container's.
bool flagUpToWindow(const forms::Control& c, const char* property) {
    // Climbs container() until null; one container whose flag is not "True" makes the answer
    // false, so a visible button in a hidden frame reads as not visible.
    for (const forms::Control* up = &c; up; up = up->container())
        if (!flag(*up, property)) return false;
    return true;
}

// Why a control is not visible (or enabled) although its own property says
// it is: the container that hides (or disables) it.
std::string containerHint(const forms::Control& c, const char* property) {
    // No hint when the control's own flag is already off, since the plain yes or no says it all;
    // otherwise the nearest container that turns it off is named.
    if (!flag(c, property)) return "";
    for (const forms::Control* box = c.container(); box; box = box->container())
        if (!flag(*box, property))
            return " (its own " + std::string(property) + " is True, but its container " + box->displayName() + " is " +
                   (std::string_view(property) == "Visible" ? "hidden" : "disabled") + ")";
    return "";
}

// A property the control must have, else the expect names the command that reads it.
std::string read(const forms::Control& c, const std::string& name, const char* property, const char* other) {
    // A kind whose table lacks the property fails and names the other expect: a control with
    // Caption but no Text sends expect text to expect caption.
    if (auto value = c.property(property)) return *value;
    throw ScenarioFailure(name + " is a " + forms::kindName(c.kind()) + ": expect " + other + " reads it");
}

// With visible true it needs the item and each parent visible; with false it needs them all
// enabled.
bool menuChain(const forms::MenuItem& m, bool visible) {
    for (const forms::MenuItem* up = &m; up; up = up->parent())
        if (!(visible ? up->visible() : up->enabled())) return false;
    return true;
}

} // namespace

void ScenarioDriver::expectText(const std::string& name, const std::string& text) {
    expecting();
    forms::Control& c = findControl(program(), name);
    expectEqual("", text, read(c, name, "Text", "caption"));
}

void ScenarioDriver::expectCaption(const std::string& name, const std::string& caption) {
    expecting();
    Named n = findNamed(program(), name);
    // Windows and menu items give their own caption; a control reads its Caption property and
    // points to expect text when it has none.
    if (n.window) return expectEqual("", caption, n.window->caption());
    if (n.menu) return expectEqual("", caption, n.menu->caption());
    expectEqual("", caption, read(*n.control, name, "Caption", "text"));
}

void ScenarioDriver::expectVisible(const std::string& name, bool visible) {
    expecting();
    Named n = findNamed(program(), name);
    // A window counts its own flag only; menus and controls count their whole chain.
    bool found = n.window ? n.window->visible() : n.menu ? menuChain(*n.menu, true) : flagUpToWindow(*n.control, "Visible");
    if (found != visible)
        throw ScenarioFailure(std::string("expected visible ") + yesNo(visible) + ", found " + yesNo(found) +
                              (n.control ? containerHint(*n.control, "Visible") : ""));
}

void ScenarioDriver::expectEnabled(const std::string& name, bool enabled) {
    expecting();
    Named n = findNamed(program(), name);
    // Only menu items and controls can be checked for enabled.
    if (n.window) throw ScenarioFailure(name + " is a window: windows are not enabled or disabled here");
    bool found = n.menu ? menuChain(*n.menu, false) : flagUpToWindow(*n.control, "Enabled");
    if (found != enabled)
        throw ScenarioFailure(std::string("expected enabled ") + yesNo(enabled) + ", found " + yesNo(found) +
                              (n.control ? containerHint(*n.control, "Enabled") : ""));
}

void ScenarioDriver::expectMarked(const std::string& name, bool marked) {
    expecting();
    forms::Control& c = findControl(program(), name);
    const std::string value = read(c, name, "Value", "text");
    // "True" or "1" reads as marked; any other value, "0" or "False" among them, reads as
    // unmarked.
    const bool found = value == "True" || value == "1";
    if (found != marked)
        throw ScenarioFailure(std::string("expected marked ") + yesNo(marked) + ", found " + yesNo(found));
}

void ScenarioDriver::expectFocus(const std::string& name) {
    expecting();
    forms::Control& wanted = findControl(program(), name);
    // program() in findControl's call has already failed when nothing started, so program_ is set
    // here.
    forms::Control* has = program_->app().focusedControl();
    if (has == &wanted) return;
    if (!has) throw ScenarioFailure("expected the focus on " + name + ", found no control with the focus");
    std::string where = has->displayName();
    // The window is named only when the focus sits in a window other than the wanted control's.
    if (&has->window() != &wanted.window()) where += " of " + has->window().name();
    throw ScenarioFailure("expected the focus on " + name + ", found it on " + where);
}

void ScenarioDriver::expectItems(const std::string& name, const std::vector<std::string>& items) {
    expecting();
    const auto& found = findList(program(), name).items();
    if (found == items) return;
    // Prints the count and at most 12 items, then "..." for the rest.
    auto list = [](const std::vector<std::string>& v) {
        std::string s = std::to_string(v.size()) + (v.size() == 1 ? " item" : " items");
        for (std::size_t i = 0; i < v.size() && i < 12; ++i) s += " " + inQuotes(v[i]);
        if (v.size() > 12) s += " ...";
        return s;
    };
    // i stops at the first unequal item or the shorter length and is shown from 1: expected a b c,
    // found a x gives item 2; expected a b, found a b c gives item 3.
    std::size_t i = 0;
    while (i < items.size() && i < found.size() && items[i] == found[i]) ++i;
    throw ScenarioFailure("expected " + list(items) + ", found " + list(found) + " (first difference at item " +
                          std::to_string(i + 1) + ")");
}

void ScenarioDriver::expectVariable(const std::string& name, const std::string& value) {
    expecting();
    auto found = program().variable(name);
    if (!found) throw ScenarioFailure("the program has no shared variable " + name);
    expectEqual("", value, *found);
}

void ScenarioDriver::expectRecord(std::int64_t n, const std::string& field, const std::string& value) {
    expecting();
    // An unknown field name fails before the file is read.
    const records::FieldSpec* spec = records::findField(field);
    if (!spec) throw ScenarioFailure("no record field " + field);
    auto file = folder_.readFile(records::kRecordFile);
    if (!file) throw ScenarioFailure(std::string("expected record ") + std::to_string(n) + ", found no " + records::kRecordFile);
    const auto length = static_cast<std::int64_t>(records::kRecordLength);
    // Only whole records count: with a record length of 100, a 250-byte file holds 2, and asking
    // for record 3 reports "holding 2 records and a short one".
    std::int64_t held = static_cast<std::int64_t>(file->size()) / length;
    if (n > held)
        throw ScenarioFailure("expected record " + std::to_string(n) + ", found " + records::kRecordFile + " holding " +
                              std::to_string(held) + (held == 1 ? " record" : " records") +
                              (file->size() % records::kRecordLength ? " and a short one" : ""));
    // Records count from 1, so record n starts at (n - 1) times the record length.
    records::CatalogRecord record(file->substr(static_cast<std::size_t>((n - 1) * length), records::kRecordLength));
    std::string padded = value;
    // The expected value is padded with spaces to the field's width, so "AB" against a width of 5
    // is compared as "AB   "; a longer value is left as it is.
    padded.resize(std::max(spec->width, value.size()), ' ');
    expectEqual(field + " ", padded, record.field(*spec));
}

void ScenarioDriver::expectFile(const std::string& name, const std::string& content) {
    expecting();
    auto found = folder_.readFile(name);
    if (!found) throw ScenarioFailure("expected " + name + " holding " + inQuotes(content) + ", found no " + name);
    expectEqual("", content, *found);
}

void ScenarioDriver::expectNoFile(const std::string& name) {
    expecting();
    // The failure shows what the file holds.
    if (auto found = folder_.readFile(name)) throw ScenarioFailure("expected no " + name + ", found it holding " + inQuotes(*found));
}

void ScenarioDriver::expectSize(const std::string& name, std::int64_t bytes) {
    expecting();
    // A negative size means the file is not there.
    std::int64_t found = folder_.fileSize(name);
    if (found < 0) throw ScenarioFailure("expected " + name + " of " + std::to_string(bytes) + " bytes, found no " + name);
    if (found != bytes)
        throw ScenarioFailure("expected " + std::to_string(bytes) + " bytes, found " + std::to_string(found));
}

void ScenarioDriver::expectBeeps(int count) {
    expecting();
    int found = dialogs_.beeps();
    // The count is reset before the comparison, so each expect beeps counts only the beeps since
    // the previous one, or since the start, even when it fails.
    dialogs_.resetBeeps();
    if (found != count)
        throw ScenarioFailure("expected " + std::to_string(count) + " beeps, found " + std::to_string(found));
}

void ScenarioDriver::expectHelpId(int topic) {
    expecting();
    // Only the main window's help context id is read.
    int found = program().mainWindow().helpContextId();
    if (found != topic)
        throw ScenarioFailure("expected help topic " + std::to_string(topic) + ", found " + std::to_string(found));
}

void ScenarioDriver::expectColor(const std::string& name, bool back, std::int32_t color) {
    expecting();
    Named n = findNamed(program(), name);
    if (n.menu) throw ScenarioFailure(name + " is a menu item: it has no colours of its own");
    if (n.window && !back) throw ScenarioFailure(name + " is a window: it has a back colour only");
    // A control without the property reads as -1 through the default "-1".
    std::int32_t found = n.window ? n.window->backColor()
                                  : std::stoi(n.control->property(back ? "BackColor" : "ForeColor").value_or("-1"));
    if (found != color)
        throw ScenarioFailure(std::string("expected ") + (back ? "back" : "fore") + " colour " + colorText(color) +
                              ", found " + colorText(found));
}

void ScenarioDriver::expectLoaded(const std::string& window, bool loaded) {
    expecting();
    const bool found = findWindow(program(), window).loaded();
    if (found != loaded)
        throw ScenarioFailure(std::string("expected loaded ") + yesNo(loaded) + ", found " + yesNo(found));
}

void ScenarioDriver::expectEnded() {
    expecting();
    if (!program().app().ended()) throw ScenarioFailure("expected the program to have ended, found it running");
}

namespace {
// "yes" when every printed character carries the flag, "no" when none does,
// "partly" otherwise; a line with nothing printed on it is both yes and no.
void expectFlag(const char* flag, platform::FlagCover cover, std::optional<bool> want) {
    using platform::FlagCover;
    // Passes when nothing was asked, when the line has nothing printed, or when the cover matches
    // (All for yes, None for no); a partial cover fails either way.
    if (!want || cover == FlagCover::Empty || cover == (*want ? FlagCover::All : FlagCover::None)) return;
    throw ScenarioFailure(std::string("expected ") + flag + " " + yesNo(*want) + ", found " + flag + " " +
                          (cover == FlagCover::All ? "yes" : cover == FlagCover::None ? "no" : "on part of the line"));
}
} // namespace

void ScenarioDriver::expectPageLine(int page, int line, const std::string& text, std::optional<bool> bold,
                                    std::optional<bool> underline) {
    expecting();
    // Only the last job that ended is read; a job still open is not.
    const platform::PrintJob* job = program().printer().lastJob();
    if (!job) throw ScenarioFailure("no print job has ended yet");
    const int pages = static_cast<int>(job->pages.size());
    // Pages and lines count from 1, so page 1 is pages[0].
    if (page < 1 || page > pages)
        throw ScenarioFailure("expected page " + std::to_string(page) + ", found " + std::to_string(pages) +
                              " pages in the job");
    const auto& lines = job->pages[page - 1].lines;
    if (line < 1 || line > static_cast<int>(lines.size()))
        throw ScenarioFailure("expected line " + std::to_string(line) + " " + inQuotes(text) + ", found page " +
                              std::to_string(page) + " holding " + std::to_string(lines.size()) + " lines");
    const platform::PrintLine& found = lines[line - 1];
    // The text is checked before bold and underline, so a wrong text is reported first.
    expectEqual("", text, platform::LineText(found));
    expectFlag("bold", platform::BoldCover(found), bold);
    expectFlag("underline", platform::UnderlineCover(found), underline);
}

void ScenarioDriver::expectPages(int count) {
    expecting();
    const platform::PrintJob* job = program().printer().lastJob();
    // With no ended job the count is 0, so expect pages 0 holds before any printing.
    const int found = job ? static_cast<int>(job->pages.size()) : 0;
    if (found != count)
        throw ScenarioFailure("expected " + std::to_string(count) + " pages, found " + std::to_string(found));
}

} // namespace scenario
