// Qt's Russian catalogues, installed by the test main as the program installs them.
#include <gtest/gtest.h>

#include "qt_printers.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include "app/qt_translations.h"

TEST(QtTranslations, BothCataloguesAreFoundAndQtsOwnTextsComeInRussian) {
    // The returned list names the catalogues that were not found, so empty means both were loaded;
    // this holds for a repeated installation too.
    EXPECT_EQ(app::installQtTranslations(), QStringList());
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8("&Отменить действие"));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "Select All"), QString::fromUtf8("Выделить всё"));
}

TEST(QtTranslations, AFolderWithoutTheCataloguesNamesBothAsMissing) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(app::installQtTranslations(empty.path()), (QStringList{"qtbase_ru", "qt_help_ru"}));
    // A folder that does not exist has to give the same answer as an empty one, with the names in
    // the same order.
    EXPECT_EQ(app::installQtTranslations(empty.path() + QStringLiteral("/gone")),
              (QStringList{"qtbase_ru", "qt_help_ru"}));
}
