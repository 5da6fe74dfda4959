#include "help/help_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QTemporaryDir>
#include <stdexcept>

#include "help/help_resources.h"
#include "help/help_window.h"

namespace help {
namespace {

[[noreturn]] void fail(const char* reason) {
    throw std::runtime_error(std::string("Не удалось открыть справку: ") + reason);
}

// Releases the program-wide help while the application object is destroyed. Qt runs its post
// routines newest first: registered once a help engine has opened its databases, this runs
// before Qt SQL drops its connections, so the search indexer never writes to a closed database.
void releaseWithApplication() {
    static const bool registered = [] {
        qAddPostRoutine([] { launcher().close(); });
        return true;
    }();
    (void)registered;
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
    return m_dir ? m_dir->path() : QString();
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
            releaseWithApplication();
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
    const QString base = m_tempBase.isEmpty() ? QDir::tempPath() : m_tempBase;
    m_dir = std::make_unique<QTemporaryDir>(QDir(base).filePath(QStringLiteral("project1-help-XXXXXX")));
    if (!m_dir->isValid())
        fail("не удаётся создать временную папку для файла справки.");
}

QString HelpLauncher::writeHelpFile() const {
    QFile source(m_qchSource);
    if (!source.open(QIODevice::ReadOnly))
        fail("файл справки не найден в программе.");
    const QByteArray data = source.readAll();
    const QString path = m_dir->filePath(QStringLiteral("help.qch"));
    QFile target(path);
    if (!target.open(QIODevice::WriteOnly) || target.write(data) != data.size() || !target.flush())
        fail("не удаётся записать файл справки во временную папку.");
    return path;
}

std::unique_ptr<QHelpEngine> HelpLauncher::registerHelp(const QString& qchPath) const {
    auto engine = std::make_unique<QHelpEngine>(m_dir->filePath(QStringLiteral("help.qhc")));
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
    static HelpLauncher instance;
    return instance;
}

}  // namespace help
