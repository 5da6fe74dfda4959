#include "help/help_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <utility>

#include "help/help_folder.h"
#include "help/help_resources.h"
#include "help/help_viewer.h"

namespace help {
namespace {

// The program's help: made on first use, owned by the application. Only a pointer is static,
// so nothing is torn down after Qt when the program ends through exit().
HelpLauncher* programHelp = nullptr;

void releaseBeforeQtSql() {
    // Qt SQL closes every connection, those of the help's indexing and search threads too, in a
    // routine of its own that it adds when it is first used, that is when the help first opens.
    // The routines run last added first, so the program-wide help is added again behind it and
    // goes, its threads ended, before Qt SQL pulls the connections from under them.
    qRemovePostRoutine(releaseProgramHelp);
    qAddPostRoutine(releaseProgramHelp);
}

}  // namespace

HelpLauncher::HelpLauncher() : HelpLauncher(QStringLiteral(":/help/help.qch"), QString()) {}

HelpLauncher::HelpLauncher(QString qchSource, QString tempBase)
    : m_qchSource(std::move(qchSource)), m_tempBase(std::move(tempBase)) {
    initHelpResources();
}

HelpLauncher::~HelpLauncher() {
    close();
}

QUrl HelpLauncher::pageUrl() {
    return QUrl(QStringLiteral("qthelp://ru.krs.project1.help/doc/page.html"));
}

QWidget* HelpLauncher::window() const {
    return m_window.get();
}

QString HelpLauncher::folder() const {
    return m_dir ? QFile::decodeName(m_dir->path().c_str()) : QString();
}

void HelpLauncher::close() {
    m_window.reset();
    m_dir.reset();
}

void HelpLauncher::open() {
    if (!m_window) {
        try {
            prepareFolder();
            // The viewer first: loading its library brings the compiled help written out here.
            const HelpViewer& viewer = helpViewer();
            m_window =
                viewer.makeHelpWindow(writeHelpFile(), folder() + QStringLiteral("/help.qhc"), pageUrl());
            if (this == programHelp)
                releaseBeforeQtSql();
        } catch (...) {
            close();
            throw;
        }
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void HelpLauncher::prepareFolder() {
    // Without a base of its own the launcher uses the system's temporary folder as it is now.
    const std::string base =
        m_tempBase.isEmpty() ? temporaryBase() : QFile::encodeName(m_tempBase).toStdString();
    try {
        m_dir = std::make_unique<HelpFolder>(base);
    } catch (const errors::ProgramError&) {
        failToOpen("не удаётся создать временную папку для файла справки.");
    }
}

QString HelpLauncher::writeHelpFile() const {
    QFile source(m_qchSource);
    if (!source.open(QIODevice::ReadOnly))
        failToOpen("файл справки не найден в программе.");
    const QByteArray data = source.readAll();
    const QString path = folder() + QStringLiteral("/help.qch");
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(data) != data.size() || !target.flush())
        failToOpen("не удаётся записать файл справки во временную папку.");
    return path;
}

HelpLauncher& launcher() {
    if (programHelp == nullptr) {
        programHelp = new HelpLauncher;
        // At the latest while the application object goes, for programs that do not release
        // the help themselves (tests, tools).
        qAddPostRoutine(releaseProgramHelp);
    }
    return *programHelp;
}

void releaseProgramHelp() {
    delete std::exchange(programHelp, nullptr);
}

ProgramHelp::~ProgramHelp() {
    releaseProgramHelp();
}

}  // namespace help
