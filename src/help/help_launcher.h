// Opens the program's help: on first use writes the embedded compressed help file and the help
// engine's collection file into a private temporary folder, then shows the help window at the page.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class QHelpEngine;
class QTemporaryDir;
class QWidget;

namespace help {

class HelpWindow;

class HelpLauncher {
public:
    // The embedded ":/help/help.qch", written into a folder under QDir::tempPath() at opening.
    HelpLauncher();
    // Another compressed help file (a resource or a plain path) and another base folder.
    HelpLauncher(QString qchSource, QString tempBase);
    ~HelpLauncher();
    HelpLauncher(const HelpLauncher&) = delete;
    HelpLauncher& operator=(const HelpLauncher&) = delete;

    // Shows the help window at the page, or brings it to the front when it is already open.
    // Throws std::runtime_error with a Russian sentence when the help cannot be opened (the
    // temporary folder cannot be made or written, the help file is missing or damaged); then
    // nothing is left behind and a later call tries again from the start.
    void open();

    // The help window once opened, else nullptr.
    QWidget* window() const;
    HelpWindow* helpWindow() const { return m_window.get(); }
    // The private folder holding help.qch and help.qhc while the help is open, else empty.
    QString folder() const;

    // Closes and deletes the window and removes the temporary folder.
    void close();

    // The address of the help page inside the compressed help.
    static QUrl pageUrl();

private:
    void prepareFolder();
    QString writeHelpFile() const;
    std::unique_ptr<QHelpEngine> registerHelp(const QString& qchPath) const;

    QString m_qchSource;
    QString m_tempBase;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HelpWindow> m_window;
};

// The program-wide launcher. Its window and folder are released while the application object
// is being destroyed (a post routine), so they never outlive Qt.
HelpLauncher& launcher();

}  // namespace help
