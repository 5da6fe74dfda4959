#include "help/help_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <stdexcept>
#include <utility>

#include "help/help_folder.h"
#include "help/help_resources.h"
#include "help/help_window.h"

namespace help {
namespace {

[[noreturn]] void fail(const char* reason) {
    throw std::runtime_error(std::string("Не удалось открыть справку: ") + reason);
}

// The program's help: made on first use, owned by the application. Only a pointer is static,
// so nothing is torn down after Qt when the program ends through exit().
HelpLauncher* programHelp = nullptr;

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
            auto engine = registerHelp(writeHelpFile());
            m_window = std::make_unique<HelpWindow>(engine.release(), pageUrl());
            // After the engine has set up Qt SQL, so that an exit() with the help open ends
            // the process before Qt SQL is torn down under the help's threads.
            armExitCleanup();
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
    } catch (const std::runtime_error&) {
        fail("не удаётся создать временную папку для файла справки.");
    }
}

QString HelpLauncher::writeHelpFile() const {
    QFile source(m_qchSource);
    if (!source.open(QIODevice::ReadOnly))
        fail("файл справки не найден в программе.");
    const QByteArray data = source.readAll();
    const QString path = folder() + QStringLiteral("/help.qch");
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(data) != data.size() || !target.flush())
        fail("не удаётся записать файл справки во временную папку.");
    return path;
}

std::unique_ptr<QHelpEngine> HelpLauncher::registerHelp(const QString& qchPath) const {
    auto engine = std::make_unique<QHelpEngine>(folder() + QStringLiteral("/help.qhc"));
    // Qt 6 opens collections read-only by default, and then refuses to register anything.
    engine->setReadOnly(false);
    if (!engine->setupData())
        fail("не удаётся создать файл коллекции справки во временной папке.");
    if (!engine->registerDocumentation(qchPath))
        fail("файл справки повреждён.");
    // Registering changes the collection; setting up again rebuilds the contents from it.
    if (!engine->setupData() || engine->fileData(pageUrl()).isEmpty())
        fail("файл справки повреждён.");
    engine->searchEngine()->reindexDocumentation();
    return engine;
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
