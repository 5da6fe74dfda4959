// Typing any text, Cyrillic included, as key presses; QTest's own keyClicks takes ASCII only.
#pragma once

#include <QString>
#include <QTest>

namespace testsupport {

inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 128 && ch.isPrint()) {
            QTest::keyClick(widget, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

}  // namespace testsupport
