#pragma once
// The one place where the model's values become Qt's: Windows-1252 text,
// colour values, fonts, caption marks and twips.

#include "platform/forms/Types.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <string>

namespace qtview {

// Model strings are Windows-1252 bytes; Qt's are Unicode.
QString toQt(const std::string& cp1252);
std::string fromQt(const QString& text);

// A plain colour value (red + 256 green + 65536 blue) and back.
QColor toQColor(forms::Color value);
forms::Color fromQColor(const QColor& c);
// The colour to draw for a model colour: nullopt for kDefaultColor (the
// widget keeps its own palette) and for an unknown system colour; system
// colours come from the palette of the widget class that owns them.
std::optional<QColor> resolveColor(forms::Color value);


// A label caption as rich text: "&X" underlines X, "&&" shows "&", CR LF,
// LF CR, CR or LF break the line, blanks are kept.
QString labelRichText(const std::string& caption);
// A caption with every line end (CR LF, LF CR, CR or LF) as one "\n".
QString plainLines(const std::string& caption);
// A caption for a button, option, check box or menu item: Qt reads "&" marks
// as the model does; line ends become Qt's.
QString captionText(const std::string& caption);

// The horizontal part of Qt's alignment for a model alignment.
Qt::Alignment horizontalAlignment(forms::Alignment a);

// Twips to pixels at the screen's logical resolution (15 twips a pixel at 96 dpi).
class TwipScale {
public:
    explicit TwipScale(double logicalDpi = 96.0) : scale_(logicalDpi / 96.0) {}
    int px(int twips) const;
    int twips(int px) const;
    // A rectangle given in twips (left, top, width, height), in pixels.
    QRect rect(int left, int top, int width, int height) const { return {px(left), px(top), px(width), px(height)}; }
    double scale() const { return scale_; }

private:
    double scale_;
};

// The fonts the Windows names stand for on this system, sized in pixels at
// the scale the window's twips are drawn at.
QString fontFamily(const std::string& windowsName);
QFont toQFont(const forms::Font& font, const TwipScale& scale);

} // namespace qtview
