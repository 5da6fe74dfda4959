#include "platform/error_report.h"

#include "errors/program_error.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace platform {

QString applicationTitle(const QString& executablePath) {
    // Both separators count, since the rule comes from a platform whose paths use "\".
    const qsizetype slash = std::max(executablePath.lastIndexOf(u'/'), executablePath.lastIndexOf(u'\\'));
    QString name = executablePath.mid(slash + 1);
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString reportText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void showErrorReport(QWidget* parent, const QString& message) {
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("errorReport"));
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(applicationTitle(QCoreApplication::applicationFilePath()));
    box.setText(reportText(message));
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("okButton"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

void guard(QWidget* parent, const std::function<void()>& handler) {
    if (!handler)
        return;
    try {
        handler();
    } catch (const errors::ProgramError& error) {
        const std::string& message = error.message();
        showErrorReport(parent, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    } catch (const std::exception& error) {
        showErrorReport(parent, QString::fromUtf8(error.what()));
    } catch (...) {
        // Qt must never see an exception, whatever was thrown.
        showErrorReport(parent, QStringLiteral("Unknown exception"));
    }
}

}  // namespace platform
