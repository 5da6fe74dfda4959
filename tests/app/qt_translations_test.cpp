// Qt's Russian catalogues, installed by the test main as the program installs them.
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "app/qt_translations.h"

namespace {

bool mapped(const char* file) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(file);
}

}  // namespace

TEST(QtTranslations, ACatalogueIsReadOnlyWhenQtFirstAsksItForAText) {
    ASSERT_FALSE(mapped("qtbase_ru.qm")) << "read before any text was asked for";
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8("&Отменить действие"));
    EXPECT_TRUE(mapped("qtbase_ru.qm"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QString::fromUtf8("Выделить всё"));
}

TEST(QtTranslations, AFolderWithoutTheCataloguesNamesBothAsMissing) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(app::installQtTranslations(empty.path()), (QStringList{"qtbase_ru", "qt_help_ru"}));
    EXPECT_EQ(app::installQtTranslations(empty.path() + QStringLiteral("/gone")),
              (QStringList{"qtbase_ru", "qt_help_ru"}));
}
