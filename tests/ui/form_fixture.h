// A fresh main window per test, shown and active, its exchange file in a folder of its own;
// and small helpers that act on it as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "keyboard.h"
#include "modal_answer.h"
#include "platform/string_grid.h"
#include "platform/timer.h"
#include "ui/tform1.h"

namespace uitest {

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        restart();
    }

    // A new window, as at program start.
    void restart() {
        form.reset();
        form = std::make_unique<ui::TForm1>();
        form->setExchangeDirectory(m_folder.path());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The widgets learn of the activation a little after the platform window does;
        // the first one fills the weight grid.
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->sg->cells(1, 1) == "-"; }));
    }

    void TearDown() override { form.reset(); }

    QString exchangeFile() const { return m_folder.filePath(QStringLiteral("in.krs")); }
    QString folder() const { return m_folder.path(); }

    QByteArray exchangeBytes() const {
        QFile file(exchangeFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Selects the cell and types the text as a user would: typing replaces what it holds.
    void typeIntoCell(platform::StringGrid* grid, int column, int row, const QString& text) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row - 1, column - 1));
        testsupport::typeText(grid, text);
        QTest::keyClick(grid, Qt::Key_Return);
        // Enter closes the cell editor through a queued call.
        EXPECT_TRUE(QTest::qWaitFor([grid] { return grid->cellEditor() == nullptr; }));
    }

    void typeCount(const QString& text) {
        form->Edit1->selectAll();
        QTest::keyClick(form->Edit1, Qt::Key_Backspace);
        testsupport::typeText(form->Edit1, text);
    }

    // Presses the compute button with the mouse and waits until the sequence has run: the tick
    // disarms the timer as its last act. A report that opens on the way fails the test and is
    // closed, so nothing hangs.
    void compute() {
        testsupport::ModalAnswerer unexpected(testsupport::acceptDialog, 5);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->Timer2->enabled(); }, 3000));
        EXPECT_EQ(unexpected.answered(), 0) << unexpected.texts().join(" | ").toStdString();
    }

    // Presses the compute button and waits until the sequence has ended in its report: the
    // answerer has taken one, no dialog is open and the timer is disarmed, so no second run
    // and no second report can follow.
    void computeUntilReported(const testsupport::ModalAnswerer& answerer) {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return answerer.answered() >= 1 && !form->Timer2->enabled() &&
                       !QApplication::activeModalWidget();
            },
            5000));
    }

    QStringList cells(platform::StringGrid* grid, int n) const {
        QStringList texts;
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) texts << grid->cells(c, r);
        return texts;
    }

    std::unique_ptr<ui::TForm1> form;

private:
    QTemporaryDir m_folder;
};

// The little-endian records of a list of values, as the exchange file holds them.
inline QByteArray records(std::initializer_list<int32_t> values) {
    QByteArray bytes;
    for (int32_t value : values) {
        const auto u = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.append(static_cast<char>((u >> shift) & 0xFF));
    }
    return bytes;
}

}  // namespace uitest
