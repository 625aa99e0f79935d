// A label: its caption wrapped in its box, the "&" letter underlined.
#include "platform/forms/Control.h"
#include "qtview/Convert.h"
#include "qtview/QtView.h"
#include "qtview/adapters/ControlAdapter.h"

#include <QFontMetrics>
#include <QLabel>

namespace qtview {

namespace {

// A label one line high whose caption is a little wider than the label (our
// fonts are wider than the ones the window was drawn for) is widened to its
// text rather than wrapped into a line that does not show. Labels lie
// beneath every other control, so the extra width covers nothing.
void placeLabel(const QtView& view, forms::Control& c, QLabel& label) {
    const TwipScale& scale = view.scale();
    QRect r(scale.px(c.left()), scale.px(c.top()), scale.px(c.width()), scale.px(c.height()));
    const QFontMetrics metrics(label.font());
    const QString text = toQt(c.caption()).remove(QLatin1Char('&'));
    const bool oneLine = r.height() < 2 * metrics.lineSpacing() && !text.contains(QLatin1Char('\n'));
    const int needed = metrics.horizontalAdvance(text) + 2;
    if (oneLine && needed > r.width() && needed < r.width() * 3 / 2) r.setWidth(needed);
    label.setGeometry(r);
}

} // namespace

class LabelAdapter : public ControlAdapter {
public:
    QWidget* create(forms::Control&, QWidget* parent) const override {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        label->setMargin(0);
        label->setIndent(0);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        return label;
    }
    bool sync(const QtView& view, forms::Control& c, QWidget& shown, forms::Prop p) const override {
        auto& label = static_cast<QLabel&>(shown);
        switch (p) {
        case forms::Prop::Text: {
            // Rich text only for a caption with an "&" to underline: plain
            // text is drawn without a text document, much faster to make.
            const bool marked = c.caption().find('&') != std::string::npos;
            label.setTextFormat(marked ? Qt::RichText : Qt::PlainText);
            label.setText(marked ? labelRichText(c.caption())
                                 : toQt(c.caption()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            break;
        }
        case forms::Prop::Font: label.setFont(toQFont(c.font())); break;
        case forms::Prop::Alignment: label.setAlignment(horizontalAlignment(c.alignment()) | Qt::AlignTop); return true;
        case forms::Prop::Geometry: break;
        default: return false;
        }
        placeLabel(view, c, label);
        return true;
    }
};

const ControlAdapter& labelAdapter() {
    static const LabelAdapter adapter;
    return adapter;
}

} // namespace qtview
