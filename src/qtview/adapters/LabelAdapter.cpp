// A label: its caption wrapped in its box, the "&" letter of a designed
// caption underlined.
#include "platform/forms/Label.h"
#include "qtview/Convert.h"
#include "qtview/QtView.h"
#include "qtview/adapters/ControlAdapter.h"

#include <QLabel>

namespace qtview {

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
            // Rich text only for a designed caption with an "&" to underline
            // (a caption a procedure wrote shows "&" as itself): plain text
            // is drawn without a text document, much faster to make.
            const bool marked = static_cast<const forms::Label&>(c).showsAccessKey() &&
                                c.caption().find('&') != std::string::npos;
            label.setTextFormat(marked ? Qt::RichText : Qt::PlainText);
            label.setText(marked ? labelRichText(c.caption()) : plainLines(c.caption()));
            return true;
        }
        case forms::Prop::Font: label.setFont(toQFont(c.font(), view.scale())); return true;
        case forms::Prop::Alignment: label.setAlignment(horizontalAlignment(c.alignment()) | Qt::AlignTop); return true;
        default: return false; // drawn in its designed box: the fonts fit the captions to it
        }
    }
};

const ControlAdapter& labelAdapter() {
    static const LabelAdapter adapter;
    return adapter;
}

} // namespace qtview
