/*
 * Draws the start-up windows' pictures by name with QPainter, each one scaled from the rectangle
 * it is given so the same code serves any size. paintPicture turns on antialiasing and passes the
 * painter to one drawing function chosen by the name. It brackets the drawing with save and
 * restore, so the caller's pen, brush, font and hints come back unchanged. The drawing functions
 * share two helpers: fitted builds a font by pixel height, and textBlock spreads lines evenly over
 * a box and shrinks them to fit. PictureWidget calls paintPicture with its whole rect on every
 * repaint.
 */
#include "qtview/Pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <cmath>

namespace qtview {

namespace {

// The face at the weight given, `px` pixels high (6 at the least).
QFont fitted(const char* family, int weight, int px) {
    // A pixel size ties the glyph height to the rectangle rather than to the screen's resolution.
    // The floor of 6 keeps a tiny rectangle from producing a zero or negative size.
    QFont f(family);
    f.setPixelSize(std::max(6, px));
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

void sunset(QPainter& p, const QRectF& r) {
    // Sky: deep violet at the top to orange at the horizon.
    const qreal horizon = r.top() + r.height() * 0.62;
    // The horizon lies 62% of the way down, at y 248 in a 400-pixel rectangle whose top is 0. The
    // sky gradient spans only the top to that line, so its last stop falls on the horizon.
    QLinearGradient sky(r.topLeft(), QPointF(r.left(), horizon));
    sky.setColorAt(0.0, QColor(38, 24, 84));
    sky.setColorAt(0.45, QColor(170, 60, 110));
    sky.setColorAt(0.8, QColor(245, 130, 60));
    sky.setColorAt(1.0, QColor(255, 200, 90));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), horizon - r.top()), sky);
    // The sun, half set, with a glow.
    const QPointF sunAt(r.left() + r.width() * 0.62, horizon);
    // The radius is 11% of the height, 44 pixels for a 400-pixel picture. The glow reaches 3.2
    // times that, about 141 pixels, and fades to fully transparent at its rim.
    const qreal sunR = r.height() * 0.11;
    QRadialGradient glow(sunAt, sunR * 3.2);
    glow.setColorAt(0.0, QColor(255, 240, 170, 200));
    glow.setColorAt(1.0, QColor(255, 200, 90, 0));
    // With no pen, the glow, the sun and both hill paths are filled without outlines until the
    // title sets a pen again.
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sunAt, sunR * 3.2, sunR * 3.2);
    p.setBrush(QColor(255, 236, 150));
    p.drawEllipse(sunAt, sunR, sunR);
    // Two ranges of hills in front of the sun.
    QPainterPath far;
    far.moveTo(r.left(), horizon);
    // The far hills are 41 points across the width, each raised above the horizon by 5% of the
    // height plus two sine waves of different periods. The result always stays between 2% below
    // and 12% above the horizon.
    for (int i = 0; i <= 40; ++i) {
        const qreal x = r.left() + r.width() * i / 40.0;
        far.lineTo(x, horizon - r.height() * (0.05 + 0.04 * std::sin(i * 0.7) + 0.03 * std::sin(i * 0.23)));
    }
    // Running down to the bottom corners makes the path a solid shape, and that shape covers the
    // sun's lower half.
    far.lineTo(r.right(), r.bottom());
    far.lineTo(r.left(), r.bottom());
    p.setBrush(QColor(92, 40, 80));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(r.left(), r.bottom());
    // The near range lies below the horizon, its edge between 1% and 11% of the height down. Drawn
    // after the far range, it paints over that range's lower part.
    for (int i = 0; i <= 30; ++i) {
        const qreal x = r.left() + r.width() * i / 30.0;
        near.lineTo(x, horizon + r.height() * (0.06 + 0.05 * std::cos(i * 0.5)));
    }
    near.lineTo(r.right(), r.bottom());
    p.setBrush(QColor(40, 18, 44));
    p.drawPath(near);
    // The name and edition, with a shadow.
    auto title = [&](const QString& text, qreal top, qreal height, const QColor& colour, int weight) {
        const QRectF box(r.left(), top, r.width(), height);
        p.setFont(fitted("DejaVu Serif", weight, static_cast<int>(height * 0.8)));
        p.setPen(QColor(0, 0, 0, 150));
        p.drawText(box.translated(3, 3), Qt::AlignCenter, text);
        p.setPen(colour);
        p.drawText(box, Qt::AlignCenter, text);
    };
    // The name's band starts at 8% of the height and is 17% high, ending at 25%. The edition line
    // starts at 27% and is 7% high, leaving a 2% gap between them.
    title("Reelkeep", r.top() + r.height() * 0.08, r.height() * 0.17, QColor(255, 226, 120), QFont::Black);
    title("Vantor Edition  \u00b7  Version 4.0", r.top() + r.height() * 0.27, r.height() * 0.07, QColor(255, 245, 220),
          QFont::DemiBold);
}

// A raised face with a word on it, as the picture buttons show.
void buttonFace(QPainter& p, const QRectF& r, const QString& word, const QColor& face, bool pressed) {
    // The 1-pixel inset leaves room for the outline pen. A pressed face shifts 1 pixel down and
    // right, which, together with flatter shading and a fainter bevel, makes it look pushed in.
    const QRectF box = r.adjusted(1, 1, -1, -1).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    // lighter(100) returns the colour unchanged, so a pressed face has no highlight at the top and
    // a deeper shade at the bottom (darker 140 instead of 120).
    shade.setColorAt(0.0, face.lighter(pressed ? 100 : 135));
    shade.setColorAt(1.0, face.darker(pressed ? 140 : 120));
    p.setPen(QPen(face.darker(200), 1));
    p.setBrush(shade);
    p.drawRoundedRect(box, 5, 5);
    // The bevel: light above and left, dark below and right.
    const qreal b = std::max<qreal>(2, box.height() * 0.08);
    p.setPen(QPen(QColor(255, 255, 255, pressed ? 40 : 120), b));
    p.drawLine(box.topLeft() + QPointF(b, b), box.topRight() + QPointF(-b, b));
    p.setPen(QPen(QColor(0, 0, 0, pressed ? 40 : 90), b));
    p.drawLine(box.bottomLeft() + QPointF(b, -b), box.bottomRight() + QPointF(-b, -b));
    // The word is 55% of the face height. It is drawn first in dark brown 1 pixel down and right,
    // then in yellow over it.
    p.setFont(fitted("DejaVu Sans", QFont::Black, static_cast<int>(box.height() * 0.55)));
    p.setPen(QColor(90, 20, 0));
    p.drawText(box.translated(1, 1), Qt::AlignCenter, word);
    p.setPen(QColor(255, 230, 40));
    p.drawText(box, Qt::AlignCenter, word);
}

void notebook(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(253, 251, 240));
    p.setPen(QPen(QColor(150, 190, 225), 1));
    // Ruled lines fall every 1/26 of the height, starting three steps down to leave a header band:
    // for 260 pixels they are 10 apart, from y 30.
    const qreal step = r.height() / 26.0;
    for (qreal y = r.top() + step * 3; y < r.bottom(); y += step) p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.setPen(QPen(QColor(225, 120, 120), 2));
    const qreal margin = r.left() + r.width() * 0.07;
    p.drawLine(QPointF(margin, r.top()), QPointF(margin, r.bottom()));
    // Punched holes down the left edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 210, 195));
    // Three holes sit at a quarter, half and three quarters of the height, each with a fixed
    // 6-pixel radius whatever the rectangle's size.
    for (int i = 1; i <= 3; ++i)
        p.drawEllipse(QPointF(r.left() + r.width() * 0.03, r.top() + r.height() * i / 4.0), 6, 6);
}

void reel(QPainter& p, const QRectF& r) {
    // The diameter is the smaller of 45% of the width and the full height, so the reel stays
    // round: a 200 by 60 rectangle gives 60. The reel hugs the left edge, and the rest of the
    // width takes the film strip.
    const qreal d = std::min(r.width() * 0.45, r.height());
    const QPointF centre(r.left() + d / 2 + 2, r.center().y());
    const qreal radius = d / 2 - 2;
    p.setPen(QPen(QColor(40, 40, 48), 2));
    p.setBrush(QColor(120, 124, 135));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(253, 251, 240));
    // Five holes are spaced 72 degrees apart on a circle at 55% of the radius. They are filled
    // with the page colour so they read as cut-outs.
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * M_PI / 5;
        p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.55, radius * 0.22, radius * 0.22);
    }
    p.setBrush(QColor(40, 40, 48));
    p.drawEllipse(centre, radius * 0.12, radius * 0.12);
    // The film running off to the right, with its sprocket holes.
    const QRectF strip(centre.x(), centre.y() + radius * 0.55, r.right() - centre.x() - 2, radius * 0.42);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(45, 35, 30));
    p.drawRect(strip);
    p.setBrush(QColor(253, 251, 240));
    // The sprocket holes begin 0.6 radius into the strip and repeat every 80% of the strip's
    // height, stopping 4 pixels short of its end.
    for (qreal x = strip.left() + radius * 0.6; x < strip.right() - 4; x += strip.height() * 0.8)
        p.drawRect(QRectF(x, strip.top() + strip.height() * 0.2, strip.height() * 0.35, strip.height() * 0.22));
}

// Lines of text filling a box, a blank line between paragraphs.
void textBlock(QPainter& p, const QRectF& r, const QStringList& lines, const QColor& colour, const QString& bullet) {
    // Each line gets an equal share of the height, with one share left over. For 10 lines in 220
    // pixels that is 20 pixels a line, and the text starts 12 pixels down. An empty string still
    // takes a share, which is how paragraphs get their blank line.
    const qreal lineHeight = r.height() / (lines.size() + 1);
    QFont font = fitted("DejaVu Sans", QFont::Bold, static_cast<int>(lineHeight * 0.62));
    // Narrow the font until the widest line fits.
    QFontMetricsF m(font);
    qreal widest = 0;
    for (const auto& l : lines) widest = std::max(widest, m.horizontalAdvance(bullet + l));
    // The widest line, bullet included, may fill 94% of the width; beyond that the pixel size is
    // scaled by the ratio. A 300-pixel line in a 250-pixel box at size 12 gives 12 × 235 / 300,
    // truncated to 9.
    if (widest > r.width() * 0.94) {
        font.setPixelSize(std::max(6, static_cast<int>(font.pixelSize() * r.width() * 0.94 / widest)));
        // The metrics are rebuilt because the ascent and bullet advance used below must match the
        // smaller font.
        m = QFontMetricsF(font);
    }
    p.setFont(font);
    qreal y = r.top() + lineHeight * 0.6;
    for (const auto& l : lines) {
        // Empty lines draw nothing, not even a bullet, but still move y down a share.
        if (!l.isEmpty()) {
            p.setPen(QColor(200, 30, 30));
            // Adding the ascent to y turns the top of the line's slot into a baseline. The bullet
            // is always red, and only the line's text takes the given colour.
            p.drawText(QPointF(r.left() + 6, y + m.ascent()), bullet);
            p.setPen(colour);
            p.drawText(QPointF(r.left() + 6 + m.horizontalAdvance(bullet), y + m.ascent()), l);
        }
        y += lineHeight;
    }
}

void features(QPainter& p, const QRectF& r) {
    textBlock(p, r,
              {"One record per film: title, director, six stars and more",
               "Two pages of fields, with pick lists for format and genre",
               "VHS, laser disc and DVD, each with its own count",
               "Sorted lists of all titles, 20 rows at a time",
               "Browse alphabetically, all titles or one format",
               "Find by title, director, star, genre and ten more fields",
               "Eight printed reports, full or abridged",
               "Automatic save and sort after every new film",
               "Your own colours, kept from one start to the next",
               "Copy your catalogue to a floppy disk"},
              QColor(20, 30, 90), QString::fromUtf8("\u2022  "));
}

void bulb(QPainter& p, const QRectF& r) {
    // The bulb keeps a 50 by 74 shape: its width is the smaller of the rectangle's width and 50/74
    // of its height, and it is centred horizontally at the top. A 100 by 74 rectangle gives a bulb
    // 50 wide and 74 high.
    const qreal w = std::min(r.width(), r.height() * 50.0 / 74.0);
    const QRectF b(r.center().x() - w / 2, r.top(), w, w * 74.0 / 50.0);
    const QPointF glassAt(b.center().x(), b.top() + b.width() * 0.46);
    const qreal glassR = b.width() * 0.42;
    // The gradient's centre is shifted up and to the left of the glass centre, so the brightest
    // spot reads as a highlight.
    QRadialGradient glass(glassAt - QPointF(glassR * 0.3, glassR * 0.3), glassR * 1.2);
    glass.setColorAt(0.0, QColor(255, 255, 230));
    glass.setColorAt(0.6, QColor(255, 230, 90));
    glass.setColorAt(1.0, QColor(230, 170, 20));
    p.setPen(QPen(QColor(160, 110, 0), 1.5));
    p.setBrush(glass);
    p.drawEllipse(glassAt, glassR, glassR);
    // The filament.
    p.setPen(QPen(QColor(200, 80, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath coil;
    coil.moveTo(glassAt + QPointF(-glassR * 0.3, glassR * 0.2));
    // Seven points, each a tenth of the radius further right, alternate slightly below and above
    // the glass centre to form the filament's zigzag.
    for (int i = 0; i <= 6; ++i)
        coil.lineTo(glassAt + QPointF(-glassR * 0.3 + glassR * 0.1 * i, (i % 2 ? -0.05 : 0.1) * glassR));
    p.drawPath(coil);
    // The screw base.
    const QRectF base(glassAt.x() - glassR * 0.45, glassAt.y() + glassR * 0.85, glassR * 0.9, b.height() * 0.28);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(170, 170, 175));
    p.drawRoundedRect(base, 2, 2);
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(base.left(), base.top() + base.height() * i / 4),
                   QPointF(base.right(), base.top() + base.height() * i / 4));
}

void quickStart(QPainter& p, const QRectF& r) {
    p.fillRect(r, QColor(255, 255, 250));
    p.setPen(QPen(QColor(180, 40, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1, 1, -1, -1));
    // The text sits inside the 2-pixel border. An empty bullet means each line starts right at the
    // 6-pixel margin.
    textBlock(p, r.adjusted(6, 4, -6, -4),
              {"To enter your first film, click the New button", "or press Alt+W, then fill in the fields.", "",
               "Auto Save and Auto Sort are on by default:", "every new film is saved and sorted for you.", "",
               "To change the colours of the main window, open", "Preference > Program Colors."},
              QColor(20, 30, 90), "");
}

} // namespace

void paintPicture(QPainter& p, const QRect& area, std::string_view name, bool pressed) {
    // Saving first means the render hints, pen, brush and font set below are all undone by the
    // restore at the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(area);
    // The names the window definitions give their pictures.
    if (name == "sunset") sunset(p, r);
    else if (name == "start") buttonFace(p, r, "START", QColor(200, 20, 20), pressed);
    else if (name == "exit") buttonFace(p, r, "EXIT", QColor(200, 20, 20), pressed);
    else if (name == "ok") buttonFace(p, r, "OK", QColor(240, 120, 10), pressed);
    else if (name == "notebook") notebook(p, r);
    else if (name == "reel") reel(p, r);
    else if (name == "features") features(p, r);
    else if (name == "bulb") bulb(p, r);
    else if (name == "quickstart") quickStart(p, r);
    p.restore();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The default argument leaves pressed false, so a button face shown by this widget is always
    // drawn raised.
    paintPicture(p, rect(), picture_);
}

} // namespace qtview
