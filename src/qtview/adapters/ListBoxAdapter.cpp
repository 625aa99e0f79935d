// A list box: Qt's list widget showing the model's items and selection.
#include "platform/forms/Application.h"
#include "platform/forms/ListBox.h"
#include "qtview/Convert.h"
#include "qtview/QtView.h"
#include "qtview/adapters/ControlAdapter.h"

#include <QListWidget>
#include <QMouseEvent>

namespace qtview {

class ListBoxAdapter : public ControlAdapter {
public:
    QWidget* create(forms::Control&, QWidget* parent) const override {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->viewport()->setFocusPolicy(Qt::NoFocus);
        return list;
    }
    QPalette::ColorRole backRole() const override { return QPalette::Base; }
    QPalette::ColorRole foreRole() const override { return QPalette::Text; }

    bool sync(const QtView&, forms::Control& c, QWidget& shown, forms::Prop p) const override {
        auto& model = static_cast<forms::ListBox&>(c);
        auto& list = static_cast<QListWidget&>(shown);
        // The list's own signals are blocked (nothing echoes back to the
        // model); its selection model's must not be: through them the list
        // repaints the rows the selection leaves, which otherwise stay blue.
        switch (p) {
        case forms::Prop::Items:
            list.clear();
            for (const auto& item : model.items()) list.addItem(toQt(item));
            showIndex(model, list);
            return true;
        case forms::Prop::ListIndex: showIndex(model, list); return true;
        case forms::Prop::Text: return true; // a list shows its selection
        default: return false;
        }
    }

    // A left press on an item picks it; elsewhere it focuses the list.
    bool press(QtView& view, forms::Control& c, QWidget& target, QMouseEvent& e, int x, int y) const override {
        auto& model = static_cast<forms::ListBox&>(c);
        auto* shown = qobject_cast<QListWidget*>(view.widget(c));
        const int row = shown && &target == shown->viewport() ? shown->indexAt(e.position().toPoint()).row() : -1;
        if (e.button() == Qt::LeftButton && row >= 0) {
            view.app().userPickItem(model, row);
            if (e.type() == QEvent::MouseButtonDblClick) view.app().userDblClick(model);
        } else {
            view.app().userFocus(c, forms::FocusSource::Mouse);
            view.app().userMouseDown(c, modelButton(e), modelShift(e), x, y);
        }
        view.controlChanged(c, forms::Prop::ListIndex);
        return true;
    }

private:
    static void showIndex(forms::ListBox& model, QListWidget& list) {
        const int index = model.listIndex();
        if (index < 0) {
            list.clearSelection();
            list.setCurrentRow(-1);
        } else {
            list.setCurrentRow(index);
            list.scrollToItem(list.item(index));
        }
    }
};

const ControlAdapter& listBoxAdapter() {
    static const ListBoxAdapter adapter;
    return adapter;
}

} // namespace qtview
