// The record buttons and the title box point the window's help topic at
// what the person is about to use, as the focus arrives or the mouse passes.
#include "app/MainForm.h"

namespace app {
using namespace records;

namespace {
struct TopicRow {
    std::string_view control;
    int topic;
    bool onFocus, onMouseMove;
};
constexpr TopicRow kTopics[] = {
    {"cmdSort", 170, true, true},     {"cmdSave", 220, true, true},   {"cmdNew", 230, true, true},
    {"cmdNext", 240, true, true},     {"cmdPrevious", 260, true, true}, {"cmdPrev20", 260, true, false},
    {"cmdEdit", 270, true, true},     {"cmdReset", 280, true, true},  {"cmdDelete", 300, true, true},
    {"cmdMatch", 380, true, true},    {"txtTitle", 260, false, true},
};
} // namespace

void wireHelpTopics(MainForm& f) {
    for (const auto& row : kTopics) {
        auto& events = f.ctl(row.control).events();
        auto set = [&f, topic = row.topic] { f.w.setHelpContextId(topic); };
        if (row.onFocus) events.gotFocus = f.proc([set](int) { set(); });
        if (row.onMouseMove) events.mouseMove = f.proc([set](int, int, int, int, int) { set(); });
    }
}

} // namespace app
