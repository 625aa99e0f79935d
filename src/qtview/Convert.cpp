#include "qtview/Convert.h"

#include "platform/text/VbText.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace qtview {

QString toQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

std::string fromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

QColor toQColor(forms::Color value) {
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

forms::Color fromQColor(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

namespace {

// The system colours by their index, and where this system keeps each one.
struct SystemColor {
    int index;
    const char* widgetClass; // whose palette; nullptr: the application's
    QPalette::ColorRole role;
};

constexpr SystemColor kSystemColors[] = {
    {0, "QScrollBar", QPalette::Button},      // scroll bars
    {1, nullptr, QPalette::Window},           // desktop
    {2, nullptr, QPalette::Highlight},        // active title bar
    {3, nullptr, QPalette::Mid},              // inactive title bar
    {4, "QMenuBar", QPalette::Window},        // menu bar
    {5, nullptr, QPalette::Base},             // window background
    {6, nullptr, QPalette::Shadow},           // window frame
    {7, "QMenuBar", QPalette::WindowText},    // menu text
    {8, nullptr, QPalette::Text},             // window text
    {9, nullptr, QPalette::HighlightedText},  // title bar text
    {10, nullptr, QPalette::Window},          // active border
    {11, nullptr, QPalette::Window},          // inactive border
    {12, nullptr, QPalette::Dark},            // application workspace
    {13, nullptr, QPalette::Highlight},       // selected item
    {14, nullptr, QPalette::HighlightedText}, // selected item's text
    {15, "QPushButton", QPalette::Button},    // button face
    {16, "QPushButton", QPalette::Dark},      // button shadow
    {17, nullptr, QPalette::PlaceholderText}, // grey text
    {18, "QPushButton", QPalette::ButtonText},
    {19, nullptr, QPalette::PlaceholderText}, // inactive title bar text
    {20, "QPushButton", QPalette::Light},     // button highlight
    {21, "QPushButton", QPalette::Shadow},    // dark 3-D shadow
    {22, "QPushButton", QPalette::Midlight},  // 3-D light
    {23, nullptr, QPalette::ToolTipText},
    {24, nullptr, QPalette::ToolTipBase},
};

} // namespace

std::optional<QColor> resolveColor(forms::Color value) {
    if (value == -1) return std::nullopt; // kDefaultColor
    if (!forms::isSystemColor(value)) return toQColor(value);
    const int index = value & 0xFF;
    for (const auto& row : kSystemColors)
        if (row.index == index) {
            QPalette pal = row.widgetClass ? QApplication::palette(row.widgetClass) : QApplication::palette();
            return pal.color(QPalette::Active, row.role);
        }
    return std::nullopt;
}

namespace {

// The faces that stand in for the fonts the window was designed with. Arial
// and Courier New have metric-compatible faces. MS Sans Serif and System are
// bitmap faces with no such twin; at the same pixel size Liberation Sans sets
// text no wider than they did, so every caption fits the box it was drawn
// for (DejaVu Sans, the usual default, runs about a sixth wider).
struct FaceRow {
    std::string_view windowsName;
    const char* face;
};

constexpr FaceRow kFaces[] = {
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    {"System", "Liberation Sans"},
};

} // namespace

QString fontFamily(const std::string& windowsName) {
    for (const auto& row : kFaces)
        if (row.windowsName == windowsName) return QString::fromLatin1(row.face);
    return QStringLiteral("Liberation Sans");
}

QFont toQFont(const forms::Font& font, const TwipScale& scale) {
    QFont f(fontFamily(font.name));
    // Sized in pixels as the window's twips are, so text and boxes keep the
    // proportions they were designed in whatever the screen's resolution
    // (8.25 points is 11 pixels at 96 dpi, 9.75 points 13).
    const double points = font.size > 0 ? font.size : 8.25;
    f.setPixelSize(std::max(1, scale.px(static_cast<int>(std::lround(points * 20)))));
    // Whole-pixel advances, as the designed window's text was set: with
    // fractional ones a caption that filled its box to the pixel wraps.
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    f.setItalic(font.italic);
    return f;
}

QString labelRichText(const std::string& caption) {
    const QString text = plainLines(caption);
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\n') {
            html += QStringLiteral("<br>");
        } else if (ch == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] == u'&') html += QStringLiteral("&amp;");
            else html += QStringLiteral("<u>") + QString(text[i]).toHtmlEscaped() + QStringLiteral("</u>");
        } else {
            html += QString(ch).toHtmlEscaped();
        }
    }
    return html + QStringLiteral("</span>");
}

QString plainLines(const std::string& caption) {
    const QString text = toQt(caption);
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r' || ch == u'\n') {
            // CR LF and LF CR are one line end each, as the captions use both.
            const QChar pair = ch == u'\r' ? u'\n' : u'\r';
            if (i + 1 < text.size() && text[i + 1] == pair) ++i;
            lines += u'\n';
        } else {
            lines += ch;
        }
    }
    return lines;
}

QString captionText(const std::string& caption) { return plainLines(caption); }

int TwipScale::px(int twips) const { return static_cast<int>(std::lround(twips / 15.0 * scale_)); }

int TwipScale::twips(int px) const { return static_cast<int>(std::lround(px / scale_ * 15.0)); }

Qt::Alignment horizontalAlignment(forms::Alignment a) {
    switch (a) {
    case forms::Alignment::Right: return Qt::AlignRight;
    case forms::Alignment::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

} // namespace qtview
