// A check box: Qt's check box showing the model's Value.
#include "platform/forms/CheckBox.h"
#include "qtview/adapters/ButtonAdapter.h"

#include <QCheckBox>

namespace qtview {

class CheckBoxAdapter : public ButtonAdapter {
public:
    QWidget* create(forms::Control&, QWidget* parent) const override { return new QCheckBox(parent); }
    // Only Value is drawn here: any nonzero model value checks the box, so 2 shows checked too.
    // Every other property goes to ButtonAdapter, which draws Text and leaves the rest to the
    // view.
    bool sync(const QtView& view, forms::Control& c, QWidget& shown, forms::Prop p) const override {
        if (p != forms::Prop::Value) return ButtonAdapter::sync(view, c, shown, p);
        static_cast<QCheckBox&>(shown).setChecked(static_cast<forms::CheckBox&>(c).value() != 0);
        return true;
    }
};

// One adapter, made on first use, serves every check box.
const ControlAdapter& checkBoxAdapter() {
    static const CheckBoxAdapter adapter;
    return adapter;
}

} // namespace qtview
