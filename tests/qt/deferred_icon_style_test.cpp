// The application's style defers the overflow buttons' icons: taking one
// loads nothing, the first use loads it once, and it then draws and measures
// as the underlying style's own icon.
#include "qtview/DeferredIconStyle.h"
#include "qt_app.h"

#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

using qtview::DeferredIconStyle;
using qttest::qtApp;

// A style that counts the standard icons asked of it.
class CountingStyle : public QProxyStyle {
public:
    // Wraps a Fusion style and counts into a caller-owned int by reference, so the counter must
    // outlive this style.
    explicit CountingStyle(int& asked) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), asked_(asked) {}
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        ++asked_;
        return QProxyStyle::standardIcon(icon, option, widget);
    }

private:
    int& asked_;
};

TEST(DeferredIconStyle, OverflowIconsLoadOnFirstUseAndMatchTheStylesOwn) {
    qtApp();
    // An uncounted Fusion style supplies the reference icon, so fetching it never changes asked.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(which);
        // A fresh counter and style for each of the two overflow icons, so each load is counted
        // from zero.
        int asked = 0;
        DeferredIconStyle style(new CountingStyle(asked));
        const QIcon deferred = style.standardIcon(which, nullptr, nullptr);
        // Taking the icon alone must not have asked the wrapped style for anything.
        EXPECT_EQ(asked, 0);

        const QIcon own = plain->standardIcon(which, nullptr, nullptr);
        // isNull is the icon's first use, and it must trigger exactly one request to the wrapped
        // style.
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
        // Three sides and three scales give nine normal pixmaps, plus three disabled ones, each
        // compared with the style's own.
        for (int side : {12, 16, 32}) {
            const QSize size(side, side);
            EXPECT_EQ(deferred.actualSize(size), own.actualSize(size));
            for (qreal scale : {1.0, 1.5, 2.0}) {
                const QPixmap shown = deferred.pixmap(size, scale), drawn = own.pixmap(size, scale);
                EXPECT_EQ(shown.toImage(), drawn.toImage()) << side << " at " << scale;
                EXPECT_EQ(shown.devicePixelRatio(), drawn.devicePixelRatio());
            }
            EXPECT_EQ(deferred.pixmap(size, 1.0, QIcon::Disabled).toImage(), own.pixmap(size, 1.0, QIcon::Disabled).toImage());
        }
        // After all those uses the count is still one, so the loaded icon is kept rather than
        // fetched again.
        EXPECT_EQ(asked, 1);
    }
}

TEST(DeferredIconStyle, OtherIconsComeStraightFromTheStyle) {
    qtApp();
    int asked = 0;
    DeferredIconStyle style(new CountingStyle(asked));
    // Any icon other than the two overflow ones is requested from the wrapped style when taken,
    // not deferred.
    const QIcon warning = style.standardIcon(QStyle::SP_MessageBoxWarning, nullptr, nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(warning.isNull());
}

} // namespace
