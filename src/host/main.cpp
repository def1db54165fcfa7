/*
 * Starts the program in one of two ways, after reading the command line without a display. With
 * --install-schema it installs or upgrades the server's schema and ends; otherwise it opens the
 * desktop, loads the module, starts the private database if no server is named, signs the user in
 * and runs the main window. Failures come back as a Problem, empty on success, which main() prints
 * and turns into the exit status. The order of the objects in work() matters, because they are
 * torn down in reverse.
 */
#include "desktop/appearance.h"
#include "host/main_window.h"
#include "platform/data/private_cluster.h"
#include "platform/data/schema.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <sys/eventfd.h>

#include <csignal>
#include <iostream>

namespace qarvo {
namespace {

struct Options {
    std::string server;
    std::string user;
    std::string dataFolder;
    bool installsSchema = false;
    bool withDemo = false;
};

/// It needs no display, so that the schema can be installed on a server.
Options readOptions(int argc, char** argv)
{
    // Qt allows one application object at a time; this one is gone when the function returns,
    // before workOnDesktop() creates its own.
    const QCoreApplication console(argc, argv);
    const QCommandLineOption server("server",
                                    "Work on a shared server: a PostgreSQL connection string such as "
                                    "\"host=stores dbname=qarvo\". Without it, a private database with the demo "
                                    "company is used.",
                                    "connection", qEnvironmentVariable("QARVO_SERVER"));
    const QCommandLineOption user("user", "The login to offer; with --install-schema, the database's owner.", "login");
    const QCommandLineOption folder("data-folder", "Where the private database is kept.", "folder",
                                    qt(PrivateCluster::usualFolder()));
    const QCommandLineOption install("install-schema",
                                     "Install or upgrade the server's schema, and end. A password is taken "
                                     "from ~/.pgpass or PGPASSWORD.");
    const QCommandLineOption demo("with-demo", "With --install-schema: put the demo company into a new database.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Moves materials and tools between a factory's stores and its production floor.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({server, user, folder, install, demo});
    // Ends the process itself for --help, --version and unknown options, so the code below does
    // not see them.
    parser.process(console);
    // --with-demo has no meaning without --install-schema; this or a stray argument prints the
    // help and exits with failure.
    if (!parser.positionalArguments().isEmpty() || (parser.isSet(demo) && !parser.isSet(install)))
        parser.showHelp(EXIT_FAILURE);
    return {.server = parser.value(server).toStdString(),
            .user = parser.value(user).toStdString(),
            .dataFolder = parser.value(folder).toStdString(),
            .installsSchema = parser.isSet(install),
            .withDemo = parser.isSet(demo)};
}

Problem install(const Options& options)
{
    if (options.server.empty())
        return "Name the server with --server. The private database looks after its own schema.";
    Connection owner({.server = options.server, .user = options.user});
    return installSchema(owner, options.withDemo ? Contents::demoCompany : Contents::schemaOnly);
}

/// Ctrl+C and the system's shutdown end the program in order: forms are cancelled and the private server stops.
/// A second signal ends it at once.
void exitOnSignals(QObject& application)
{
    // Static, because a handler without captures could not reach a local variable. The handler
    // only writes to the descriptor, which is allowed in a signal handler; the event loop does the
    // rest.
    static const int bell = eventfd(0, EFD_CLOEXEC);
    struct sigaction ring {};
    ring.sa_handler = [](int) { eventfd_write(bell, 1); };
    // SA_RESETHAND restores the default action for a signal once it has been delivered.
    ring.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &ring, nullptr);
    QObject::connect(new QSocketNotifier(bell, QSocketNotifier::Read, &application), &QSocketNotifier::activated,
                     [] { QCoreApplication::exit(); });
}

std::string settingsFile()
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/qarvo");
    folder.mkpath(".");
    return folder.filePath("MF.INI").toStdString();
}

std::optional<SignedInUser> askWhoAndWhere(const Options& options, const PrivateCluster* cluster)
{
    QSettings remembered("qarvo", "host");
    const std::string lastLogin = remembered.value("login", cluster ? "clerk" : "").toString().toStdString();
    SignInDialog dialog(cluster ? cluster->owner().server : options.server,
                        options.user.empty() ? lastLogin : options.user,
                        cluster ? knownLogins(cluster->owner()) : std::vector<std::string>());
    // Cancelling the choice of workplace leads back to the sign-in dialog; cancelling that one
    // ends the loop with nobody signed in.
    while (dialog.exec() == QDialog::Accepted) {
        SignedInUser user = dialog.user();
        user.profile.context = askWhereToWork(user.profile, nullptr);
        if (user.profile.context) {
            remembered.setValue("login", qt(user.connection.user));
            return user;
        }
    }
    return std::nullopt;
}

Problem work(const Options& options)
{
    // Declared first so that it is unloaded last: the window uses the module and goes before it,
    // and the private server stops in between.
    const LoadedModule module(LoadedModule::usualFile(), settingsFile());
    if (!module.problem().empty())
        return module.problem();
    std::optional<PrivateCluster> cluster;
    if (options.server.empty()) {
        if (const Problem problem = cluster.emplace(options.dataFolder).start())
            return "The private database cannot be started.\n\n" + *problem;
    }
    if (std::optional<SignedInUser> user = askWhoAndWhere(options, cluster ? &*cluster : nullptr)) {
        MainWindow window(module, std::move(*user));
        window.show();
        // Off until now, since closing the sign-in dialog would otherwise count as closing the
        // last window.
        QApplication::setQuitOnLastWindowClosed(true);
        QApplication::exec();
    }
    return std::nullopt;
}

Problem workOnDesktop(const Options& options, char** argv)
{
    // Without a display Qt would abort inside the QApplication constructor; this gives a message
    // instead.
    if (qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty() && qgetenv("QT_QPA_PLATFORM").isEmpty())
        return "There is no display to open the windows on.";
    // The options are already read, so Qt gets the program's name alone. It keeps a reference to
    // argc, which therefore has to live as long as the application.
    int argc = 1;
    QApplication application(argc, argv);
    QApplication::setWindowIcon(drawing("qarvo"));
    QApplication::setQuitOnLastWindowClosed(false);
    exitOnSignals(application);

    Problem problem = work(options);
    if (problem) {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), qt(*problem));
        // Keeps a message that contains angle brackets from being read as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return problem;
}

} // namespace
} // namespace qarvo

int main(int argc, char** argv)
{
    using namespace qarvo;
    // Set before the options are read, because --version prints name and version.
    QCoreApplication::setApplicationName("QARVO");
    QCoreApplication::setApplicationVersion(QARVO_VERSION);
    const Options options = readOptions(argc, argv);

    if (const Problem problem = options.installsSchema ? install(options) : workOnDesktop(options, argv)) {
        std::cerr << *problem << '\n';
        return EXIT_FAILURE;
    }
    if (options.installsSchema)
        std::cout << "The schema is installed, in version " << schemaVersion << ".\n";
    return EXIT_SUCCESS;
}
