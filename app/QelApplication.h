#pragma once

#include "LanguageCatalogues.h"

#include <QApplication>
#include <memory>

class DataFolderLock;
class InstanceChannel;
class MainWindow;
class TerminationSignals;

// The application object: one instance per user, the catalogues of every text, the main window.
class QelApplication : public QApplication
{
    Q_OBJECT

public:
    QelApplication(int &argc, char **argv);
    ~QelApplication() override;

    // The program's whole run from its entry point to its exit code, shared by every build of the program
    // that starts it (the tests' own sets what they observe first).
    static int run(int &argc, char **argv);

private slots:
    void eventShowRequested();
    // SIGTERM or SIGINT: the program ends without asking anything.
    void eventTerminate();

private:
    // The process's exit code: 0 after asking an instance that already runs to show itself, 1 when the
    // instance channel cannot be set up or another copy that cannot be reached uses the data folder,
    // otherwise the result of the event loop.
    int runSingleInstance();
    // dataLocked: this start holds the data's lock, so that no other copy writes its files.
    void startUp(bool dataLocked);
    // Takes away other users' write permission on the way to the program's folders, and says where it
    // cannot; never holds the start.
    void closeWayToData();
    // Says why on the terminal and, where a user can close it, in a message box; the exit code.
    int cannotStart(const QString &reason);
    // The event loop has ended: a start from now on waits until this copy has let go of the data.
    void letNextStartWait();

    LanguageCatalogues m_languages;
    std::unique_ptr<InstanceChannel> m_channel;
    // Held until the process ends, past the main window and its cache.
    std::unique_ptr<DataFolderLock> m_dataLock;
    // Outlives the window: a signal while the window ends is caught, not given its default action.
    std::unique_ptr<TerminationSignals> m_termination;
    std::unique_ptr<MainWindow> m_mainWindow;
    bool m_ending = false;
};
