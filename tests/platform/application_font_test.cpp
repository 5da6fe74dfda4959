#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

#include "platform/application_font.h"

namespace {

QFont windowFont() {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(17);
    return font;
}

// Puts the application's font back however a test leaves it.
class ApplicationFontTest : public ::testing::Test {
protected:
    void TearDown() override { QGuiApplication::setFont(m_before); }
    const QFont m_before = QGuiApplication::font();
};

}  // namespace

TEST_F(ApplicationFontTest, StandsInWhileItLivesAndGivesTheFontBackAfter) {
    ASSERT_NE(m_before, windowFont());
    {
        const platform::ApplicationFontStandIn standIn(windowFont());
        EXPECT_EQ(QGuiApplication::font(), windowFont());
        EXPECT_EQ(QFont(), windowFont());
    }
    EXPECT_EQ(QGuiApplication::font(), m_before);
    QLineEdit madeAfter;
    EXPECT_EQ(madeAfter.font(), m_before);
}

TEST_F(ApplicationFontTest, AWidgetWithItsOwnFontKeepsItThroughTheStandIn) {
    QWidget window;
    window.setFont(windowFont());
    QLineEdit* edit = nullptr;
    {
        const platform::ApplicationFontStandIn standIn(window.font());
        edit = new QLineEdit(&window);
    }
    EXPECT_EQ(edit->font(), windowFont());
    EXPECT_EQ(QFontInfo(edit->font()).family(), QStringLiteral("Liberation Mono"));
}

// Once the program has set the application's font, Qt leaves it alone on a theme change; the
// stand-in's watcher takes the desktop's font then, as Qt would. The stale font here stands for
// the desktop's font before the desktop changed it.
TEST_F(ApplicationFontTest, AThemeChangeAfterAStandInBringsTheDesktopsFontBack) {
    { const platform::ApplicationFontStandIn standIn(windowFont()); }
    QFont stale(QStringLiteral("Liberation Serif"));
    stale.setPixelSize(23);
    QGuiApplication::setFont(stale);
    QWidget window;
    window.show();
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(window.windowHandle(), &themeChange);
    EXPECT_EQ(QGuiApplication::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    EXPECT_NE(QGuiApplication::font(), stale);
}
