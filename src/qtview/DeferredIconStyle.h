#pragma once
// The application's style, with the icons of the overflow buttons of menu
// bars and toolbars loaded when first drawn or asked about rather than when
// the widget is made. A menu bar takes its overflow button's icon as it is
// made, and loading that icon reads image files through Qt's image plugins:
// work on the way to the first window shown, though the button shows only
// when the menus outgrow the window. The icons look and measure as the
// style's own.

#include <QProxyStyle>

namespace qtview {

class DeferredIconStyle : public QProxyStyle {
public:
    // Takes over the style the application uses now and serves in its place.
    static void install();

    explicit DeferredIconStyle(QStyle* base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace qtview
