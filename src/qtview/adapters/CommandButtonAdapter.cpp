// A command button: a push button that is never a default button, so Enter
// reaches the control with the focus.
#include "qtview/adapters/ButtonAdapter.h"

#include <QPushButton>

namespace qtview {

class CommandButtonAdapter : public ButtonAdapter {
public:
    QWidget* create(forms::Control&, QWidget* parent) const override {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    QPalette::ColorRole backRole() const override { return QPalette::Button; }
    QPalette::ColorRole foreRole() const override { return QPalette::ButtonText; }
};

const ControlAdapter& commandButtonAdapter() {
    static const CommandButtonAdapter adapter;
    return adapter;
}

} // namespace qtview
