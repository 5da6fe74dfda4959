// Opens the program's help: on first use writes the embedded compressed help file and the help
// engine's collection file into a private temporary folder, then shows the help window at the page.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "help/help_window.h"

class QWidget;

namespace help {

class HelpFolder;

class HelpLauncher {
public:
    // The embedded ":/help/help.qch", written into a folder under temporaryBase() at opening.
    HelpLauncher();
    // Another compressed help file (a resource or a plain path) and another base folder.
    HelpLauncher(QString qchSource, QString tempBase);
    ~HelpLauncher();
    HelpLauncher(const HelpLauncher&) = delete;
    HelpLauncher& operator=(const HelpLauncher&) = delete;

    // Shows the help window at the page, or brings it to the front when it is already open.
    // Throws errors::ProgramError with a Russian sentence when the help cannot be opened (the
    // temporary folder cannot be made or written, the help file is missing or damaged); then
    // nothing is left behind and a later call tries again from the start.
    void open();

    // The help window once opened, else nullptr.
    QWidget* window() const;
    HelpWindow* helpWindow() const { return static_cast<HelpWindow*>(m_window.get()); }
    // The private folder holding help.qch and help.qhc while the help is open, else empty.
    QString folder() const;

    // Closes and deletes the window and removes the temporary folder.
    void close();

    // The address of the help page inside the compressed help.
    static QUrl pageUrl();

private:
    void prepareFolder();
    QString writeHelpFile() const;

    QString m_qchSource;
    QString m_tempBase;
    std::unique_ptr<HelpFolder> m_dir;
    std::unique_ptr<QWidget> m_window;
};

// The program-wide launcher, made on first use. The application owns it: releaseProgramHelp()
// destroys it (a later launcher() makes a new one), and at the latest it goes while the
// application object is destroyed. No static object owns it, so a program that ends through
// exit() (Qt does so when the X connection breaks) tears nothing down after Qt; its folder is
// removed all the same.
HelpLauncher& launcher();
void releaseProgramHelp();

// Releases the program-wide help when it goes out of scope: the main program declares one
// right after the application object, so the help goes before the application does.
class ProgramHelp {
public:
    ProgramHelp() = default;
    ~ProgramHelp();
    ProgramHelp(const ProgramHelp&) = delete;
    ProgramHelp& operator=(const ProgramHelp&) = delete;
};

}  // namespace help
