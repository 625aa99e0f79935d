/*
 * Serves the two toolbar-extension icons through an engine that asks the base style for the real
 * icon only when it is first drawn, measured or asked about; every other icon, and any request
 * that carries a style option, goes straight to the proxied style. The engine holds guarded
 * pointers to the style and the widget. If the style is gone by the first load, the application's
 * current style answers instead; if the widget is gone, the load is made for no widget. A clone
 * copies the icon if it is already loaded, so the copy need not ask again.
 */
#include "qtview/DeferredIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace qtview {

namespace {

// Asks the style for its icon the first time anything about the icon is
// wanted, and from then on answers as that icon does.
class DeferredIconEngine : public QIconEngine {
public:
    // The widget is held without const only because QPointer needs that; it is never changed here.
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(style), which_(which), widget_(const_cast<QWidget*>(widget)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    // The icon's own engine gets the size and scale this one was given.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("reelkeep-deferred"); }
    QIconEngine* clone() const override {
        auto* copy = new DeferredIconEngine(style_, which_, widget_);
        copy->loaded_ = loaded_;
        return copy;
    }

private:
    const QIcon& icon() {
        if (!loaded_) {
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            // No style option is passed, which matches the only requests that are deferred.
            loaded_ = style->standardIcon(which_, nullptr, widget_);
        }
        return *loaded_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;
    std::optional<QIcon> loaded_;
};

// Only these two icons are deferred; all others load as the base style gives them.
bool deferred(QStyle::StandardPixmap icon) {
    return icon == QStyle::SP_ToolBarHorizontalExtensionButton || icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

// QProxyStyle takes ownership of the style it wraps, and the application takes this one.
void DeferredIconStyle::install() { QApplication::setStyle(new DeferredIconStyle(QApplication::style())); }

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    // The engine keeps no option, so a request with one is answered at once.
    if (option || !deferred(icon)) return QProxyStyle::standardIcon(icon, option, widget);
    // The base style, not this proxy, is asked later, so the deferred load cannot come back here
    // and defer again.
    return QIcon(new DeferredIconEngine(baseStyle(), icon, widget));
}

} // namespace qtview
