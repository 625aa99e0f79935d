// The dialog side of ScenarioDriver: `expect msgbox` and `expect input`
// check the next shown box of their kind that no expect has checked yet,
// in the order the boxes showed; finish() fails on what is left over.
#include "DialogText.h"
#include "ScenarioDriver.h"
#include "ScenarioFailure.h"
#include "ScenarioText.h"

#include <functional>

namespace scenario {

using platform::ShownDialog;
using Kind = ShownDialog::Kind;

namespace {

// Every caller here uses the default from of 0, so the result is the earliest unchecked box of
// that kind in show order.
ShownDialog* firstUnchecked(std::vector<ShownDialog>& shown, Kind kind, std::size_t from = 0) {
    for (std::size_t i = from; i < shown.size(); ++i)
        if (shown[i].kind == kind && !shown[i].checked) return &shown[i];
    return nullptr;
}

// "found none ..." when every box of the kind is checked, with the near miss
// of an earlier box that matched.
std::string foundNone(std::vector<ShownDialog>& shown, Kind kind, const std::function<bool(const ShownDialog&)>& matches) {
    // any tells "none shown since the last one checked" apart from "none shown" at all.
    bool any = false;
    for (const auto& d : shown) {
        if (d.kind != kind) continue;
        any = true;
        // The first already-checked box whose text matches is named, so a scenario expecting the
        // same box twice learns the earlier expect used it up.
        if (matches(d)) return "found none left unchecked (" + inQuotes(d.text) + " showed earlier and is already checked)";
    }
    return any ? std::string("found none shown since the last one checked") : std::string("found none shown");
}

} // namespace

// Returns the oldest unchecked box of the kind without comparing texts; the text only feeds the
// near-miss message when no box is left.
ShownDialog& ScenarioDriver::nextUnchecked(Kind kind, const std::string& want, const std::string& text) {
    auto& shown = dialogs_.shown();
    if (auto* d = firstUnchecked(shown, kind)) return *d;
    throw ScenarioFailure("expected " + want + ", " +
                          foundNone(shown, kind, [&](const ShownDialog& d) { return d.text == text; }));
}

// The box shown next is another one; says so when the one wanted showed after it.
static std::string laterHint(const std::vector<ShownDialog>& shown, const ShownDialog& next, const std::string& text) {
    // The search starts just after next's position, computed from its address, so next must be an
    // element of this same vector.
    for (std::size_t i = static_cast<std::size_t>(&next - shown.data()) + 1; i < shown.size(); ++i)
        if (shown[i].kind == next.kind && !shown[i].checked && shown[i].text == text)
            return "; " + inQuotes(text) + " showed later, after it";
    return "";
}

void ScenarioDriver::expectMessageBox(const MsgBoxExpectation& e) {
    expecting();
    std::string want = "message box " + inQuotes(e.text);
    // Boxes are taken strictly in show order: the oldest unchecked message box must be the one
    // wanted, and a matching later box does not stand in for it.
    ShownDialog& d = nextUnchecked(Kind::Message, want, e.text);
    if (d.text != e.text)
        throw ScenarioFailure("expected " + want + ", found " + inQuotes(d.text) + differenceHint(e.text, d.text) +
                              laterHint(dialogs_.shown(), d, e.text));
    // Title, icon and buttons are compared only when the expectation sets them; an unset one
    // accepts any value.
    if (e.title && *e.title != d.title)
        throw ScenarioFailure("expected " + want + " with title " + inQuotes(*e.title) + ", found title " +
                              inQuotes(d.title) + differenceHint(*e.title, d.title));
    if (e.icon && *e.icon != d.icon)
        throw ScenarioFailure("expected " + want + " with icon " + platform::iconName(*e.icon) + ", found icon " +
                              platform::iconName(d.icon));
    if (e.buttons && *e.buttons != d.buttons)
        throw ScenarioFailure("expected " + want + " with buttons " + platform::buttonsName(*e.buttons) +
                              ", found buttons " + platform::buttonsName(d.buttons));
    // The box is marked only after every comparison passes; a box that failed any of them stays
    // unchecked.
    d.checked = true;
}

void ScenarioDriver::expectMessageBoxLike(const std::string& part) {
    expecting();
    std::string want = "a message box holding " + inQuotes(part);
    auto& shown = dialogs_.shown();
    ShownDialog* d = firstUnchecked(shown, Kind::Message);
    if (!d)
        throw ScenarioFailure("expected " + want + ", " +
                              foundNone(shown, Kind::Message,
                                        [&](const ShownDialog& x) { return x.text.find(part) != std::string::npos; }));
    // Plain substring search: an empty part matches any text.
    if (d->text.find(part) == std::string::npos)
        throw ScenarioFailure("expected " + want + ", found " + inQuotes(d->text));
    d->checked = true;
}

void ScenarioDriver::expectInputBox(const std::string& prompt, const std::optional<std::string>& title) {
    expecting();
    std::string want = "input box " + inQuotes(prompt);
    ShownDialog& d = nextUnchecked(Kind::Input, want, prompt);
    if (d.text != prompt)
        throw ScenarioFailure("expected " + want + ", found " + inQuotes(d.text) + differenceHint(prompt, d.text) +
                              laterHint(dialogs_.shown(), d, prompt));
    if (title && *title != d.title)
        throw ScenarioFailure("expected " + want + " with title " + inQuotes(*title) + ", found title " + inQuotes(d.title) +
                              differenceHint(*title, d.title));
    d.checked = true;
}

// Checks run in this order: answered state, then unchecked message and input boxes, then answers
// still queued, then a scenario with no expect. The first problem found is the one thrown.
void ScenarioDriver::finish() {
    checkAnswered();
    auto& shown = dialogs_.shown();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& d = shown[i];
        // Colour and printer dialogs need no expect and are skipped.
        if ((d.kind != Kind::Message && d.kind != Kind::Input) || d.checked) continue;
        ScenarioFailure failure(describeDialog(d) + " showed and no expect checked it: expect " +
                                (d.kind == Kind::Message ? "msgbox " : "input ") + inQuotes(d.text));
        // The index of the failing box in show order.
        failure.dialogIndex = static_cast<int>(i);
        throw failure;
    }
    if (!dialogs_.pending().empty()) {
        ScenarioFailure failure(describeAnswer(dialogs_.pending().front()) + " was never asked for");
        // The count of answers already used is the index of the first pending one: 5 queued with 2
        // still pending gives index 3.
        failure.answerIndex = answersQueued_ - static_cast<int>(dialogs_.pending().size());
        throw failure;
    }
    if (expects_ == 0) throw ScenarioFailure("no expect: a scenario that checks nothing does not pass");
}

} // namespace scenario
