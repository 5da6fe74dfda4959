// Qt's own texts in the window are Russian (the context menus of the count box and of the cell
// editor), while the program's own fixed texts stay exactly as they are with the catalogues
// loaded: the input box's buttons, the error report's title and button, the conversion message.
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "form_fixture.h"
#include "modal_answer.h"
#include "platform/error_report.h"

namespace {

using testsupport::ModalAnswerer;
using uitest::FormFixture;

// The entries of Qt's edit menu as Debian's qtbase_ru catalogue words them (mnemonics and
// shortcuts left out), in the menu's order.
const QStringList RussianEditMenu = {
    QString::fromUtf8("Отменить действие"), QString::fromUtf8("Повторить действие"),
    QString::fromUtf8("Вырезать"),          QString::fromUtf8("Копировать"),
    QString::fromUtf8("Вставить"),          QString::fromUtf8("Удалить"),
    QString::fromUtf8("Выделить всё"),
};

QString plainEntry(QString text) {
    text = text.section(u'\t', 0, 0);
    text.remove(u'&');
    return text;
}

// Opens the widget's context menu as a right click does, reads the popup's entries and closes it.
QStringList contextMenuEntries(QWidget* target) {
    auto entries = std::make_shared<QStringList>();
    auto seen = std::make_shared<bool>(false);
    QTimer::singleShot(50, [entries, seen] {
        *seen = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                *entries << plainEntry(action->text());
        menu->close();
    });
    const QPoint spot(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, spot, target->mapToGlobal(spot));
    QApplication::sendEvent(target, &event);
    EXPECT_TRUE(QTest::qWaitFor([seen] { return *seen; }));
    return *entries;
}

TEST_F(FormFixture, ContextMenusOfTheCountBoxAndTheCellEditorAreRussian) {
    form->Edit1->setFocus();
    EXPECT_EQ(contextMenuEntries(form->Edit1), RussianEditMenu);

    form->sg->setFocus();
    form->sg->setCurrentIndex(form->sg->model()->index(0, 1));
    QTest::keyClick(form->sg, Qt::Key_5);
    auto* editor = qobject_cast<QLineEdit*>(form->sg->cellEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(contextMenuEntries(editor), RussianEditMenu);
    EXPECT_EQ(editor->text(), "5") << "the menu leaves the typed text alone";
}

TEST_F(FormFixture, ProgramsOwnTextsStayAsTheyAreWithQtsCataloguesLoaded) {
    // The catalogues are in force in this program, as in the real one.
    ASSERT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8("&Отменить действие"));

    // The input box of a count above ten, answered with Esc; the empty answer then fails the
    // conversion and the error report shows it.
    QString caption, ok, cancel, reportTitle, reportText;
    QStringList reportButtons;
    const auto answer = [&](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            reportTitle = box->windowTitle();
            reportText = box->text();
            for (QAbstractButton* button : box->buttons()) reportButtons << button->text();
            testsupport::acceptDialog(box);
            return;
        }
        caption = dialog->windowTitle();
        if (auto* button = dialog->findChild<QPushButton*>(QStringLiteral("okButton")))
            ok = button->text();
        if (auto* button = dialog->findChild<QPushButton*>(QStringLiteral("cancelButton")))
            cancel = button->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    };
    {
        ModalAnswerer answerer(answer, 2);
        typeCount("11");
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QTest::qWait(100);
        EXPECT_EQ(answerer.answered(), 2);
    }
    EXPECT_EQ(caption, QString::fromUtf8("Введите значение меньшее чем 10"));
    EXPECT_EQ(ok, "OK");
    EXPECT_EQ(cancel, "Cancel");
    EXPECT_EQ(reportTitle, "ui_tests") << "the executable's name, as the program never sets a title";
    EXPECT_EQ(reportText, "'' is not a valid integer value.");
    EXPECT_EQ(reportButtons, QStringList{"OK"});

    // A file message: a folder stands where the exchange file should be written.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("in.krs")));
    reportText.clear();
    {
        ModalAnswerer answerer(answer, 2);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return answerer.answered() == 1; }, 3000));
    }
    EXPECT_EQ(reportText, "File access denied.");
}

}  // namespace
