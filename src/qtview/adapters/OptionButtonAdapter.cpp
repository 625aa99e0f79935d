// An option button: a radio button whose group the model clears.
#include "platform/forms/OptionButton.h"
#include "qtview/adapters/ButtonAdapter.h"

#include <QRadioButton>

namespace qtview {

class OptionButtonAdapter : public ButtonAdapter {
public:
    QWidget* create(forms::Control&, QWidget* parent) const override {
        auto* option = new QRadioButton(parent);
        option->setAutoExclusive(false); // the model clears the group
        return option;
    }
    bool sync(const QtView& view, forms::Control& c, QWidget& shown, forms::Prop p) const override {
        if (p != forms::Prop::Value) return ButtonAdapter::sync(view, c, shown, p);
        static_cast<QRadioButton&>(shown).setChecked(static_cast<forms::OptionButton&>(c).value());
        return true;
    }
};

const ControlAdapter& optionButtonAdapter() {
    static const OptionButtonAdapter adapter;
    return adapter;
}

} // namespace qtview
