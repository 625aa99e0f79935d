// A drive list: Qt's drop-down list of the model's drives. Choosing one in
// the drop-down picks that item in the model.
#include "platform/forms/Application.h"
#include "platform/forms/DriveListBox.h"
#include "qtview/Convert.h"
#include "qtview/ModelBoundary.h"
#include "qtview/QtView.h"
#include "qtview/adapters/ControlAdapter.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace qtview {

class DriveListAdapter : public ControlAdapter {
public:
    QWidget* create(forms::Control& c, QWidget* parent) const override {
        auto* combo = new QComboBox(parent);
        auto& model = static_cast<forms::DriveListBox&>(c);
        // activated is emitted only for a person's choice, not for setCurrentIndex below. The
        // combo is the context object, so the connection ends with the widget. The row is a model
        // item index because Items fills the combo in model order.
        QObject::connect(combo, &QComboBox::activated, combo, [&model](int row) {
            handToModel(model.app(), [&] { model.app().userPickItem(model, row); });
        });
        return combo;
    }
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }

    bool sync(const QtView&, forms::Control& c, QWidget& shown, forms::Prop p) const override {
        auto& model = static_cast<forms::DriveListBox&>(c);
        auto& combo = static_cast<QComboBox&>(shown);
        // Blocking covers the whole sync, so clearing, refilling and setting the index send no
        // signal out of the combo.
        QSignalBlocker block(&combo);
        switch (p) {
        case forms::Prop::Items:
            // clear() drops the current index, so after the items are refilled in model order the
            // model's listIndex is set again; -1 leaves nothing chosen.
            combo.clear();
            for (const auto& item : model.items()) combo.addItem(toQt(item));
            combo.setCurrentIndex(model.listIndex());
            return true;
        case forms::Prop::ListIndex: combo.setCurrentIndex(model.listIndex()); return true;
        // Text is claimed and left alone, because the combo already shows the chosen item's text.
        case forms::Prop::Text: return true;
        default: return false;
        }
    }

    // A left press focuses the list in the model and lets Qt open the drop-down.
    bool press(QtView& view, forms::Control& c, QWidget&, QMouseEvent& e, int x, int y) const override {
        if (e.button() == Qt::LeftButton) {
            view.app().userFocus(c, forms::FocusSource::Mouse);
            // Returning false lets Qt have the press and open the drop-down; the model sees a
            // focus, not a click.
            return false;
        }
        // Other buttons reach the model as MouseDown and are kept from Qt, so they open no
        // drop-down.
        view.app().userMouseDown(c, modelButton(e), modelShift(e), x, y);
        return true;
    }
};

const ControlAdapter& driveListAdapter() {
    static const DriveListAdapter adapter;
    return adapter;
}

} // namespace qtview
