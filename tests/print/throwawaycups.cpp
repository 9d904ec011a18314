/*
 * Runs a private CUPS scheduler for print tests, with one PDF queue per requested name, writing
 * its output as files into a temporary folder. start checks for root and the needed files, writes
 * the configuration, and launches cupsd in its own mount namespace with the temporary etc folder
 * bind-mounted over /etc/cups. It then polls lpstat until the scheduler answers, adds the queues
 * and makes the last one the default. Every client call goes through run, which sets CUPS_SERVER
 * to this scheduler's socket. idle and printedFiles let a test wait for jobs and collect the PDFs,
 * and the destructor stops the scheduler.
 */
#include "throwawaycups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// With a 100 ms sleep per failed attempt, the scheduler gets about ten seconds plus lpstat's own
// time.
constexpr int kStartAttempts = 100; // a tenth of a second each

// False when the file cannot be opened or the write fails; empty text writes nothing and counts as
// success.
bool writeText(const QString &path, const QString &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

// Does nothing if the scheduler never started or has already exited. Otherwise it asks cupsd to
// stop, kills it after ten seconds, and waits again so the process is reaped.
ThrowawayCups::~ThrowawayCups() {
    if (m_cupsd.state() == QProcess::NotRunning)
        return;
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(10000))
        m_cupsd.kill();
    m_cupsd.waitForFinished();
}

// Returns an empty string when the queues are ready, otherwise the first reason things failed.
// queues must not be empty, because its last entry becomes the default.
QString ThrowawayCups::start(const QStringList &queues) {
    // CUPS-PDF refuses to run unless CUPS starts it as root, and CUPS runs nothing as root for a
    // scheduler that is not root itself.
    if (geteuid() != 0)
        return QStringLiteral("CUPS-PDF writes its files only when the scheduler runs as root; "
                              "this test runs as uid %1")
            .arg(geteuid());
    // Each file is paired with the Debian package named in the message when it is absent.
    const QList<std::pair<QString, QString>> needed{
        {QStringLiteral("/usr/sbin/cupsd"), QStringLiteral("cups-daemon")},
        {QStringLiteral("/usr/sbin/lpadmin"), QStringLiteral("cups-client")},
        {QStringLiteral("/usr/lib/cups/backend/cups-pdf"),
         QStringLiteral("printer-driver-cups-pdf")},
        {QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"),
         QStringLiteral("printer-driver-cups-pdf")},
        {QStringLiteral("/etc/cups"), QStringLiteral("cups-common")}};
    for (const auto &[file, package] : needed)
        if (!QFileInfo::exists(file))
            return QStringLiteral("%1 is missing (Debian package %2)").arg(file, package);
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder: %1").arg(m_dir.errorString());
    if (const QString why = writeConfiguration(); !why.isEmpty())
        return why;

    // Merging the channels sends cupsd's stderr into cupsd.out too, which logTail reads when the
    // start fails.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.setStandardOutputFile(path(QStringLiteral("log/cupsd.out")));
    // The mount is private to the new namespace, so /etc/cups changes only for cupsd. Inside sh
    // -c, "$0" is the etc path passed after the script. exec makes cupsd replace the shell, and -f
    // keeps it in the foreground, so m_cupsd tracks cupsd itself.
    m_cupsd.start(QStringLiteral("unshare"),
                  {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                   QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                   QStringLiteral("mount --bind \"$0\" /etc/cups && exec cupsd -f "
                                  "-c /etc/cups/cupsd.conf -s /etc/cups/cups-files.conf"),
                   path(QStringLiteral("etc"))});
    // This only covers launching unshare; whether cupsd came up is checked by the polling below.
    if (!m_cupsd.waitForStarted())
        return QStringLiteral("unshare (util-linux) could not be started: %1")
            .arg(m_cupsd.errorString());
    bool running = false;
    for (int attempt = 0; attempt < kStartAttempts && !running; ++attempt) {
        // An exited process stops the wait at once rather than using up all the attempts.
        if (m_cupsd.state() == QProcess::NotRunning)
            break;
        QString said;
        // The scheduler counts as running only when lpstat -r succeeds and its output says "is
        // running".
        running = run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &said).isEmpty() &&
                  said.contains(QLatin1String("is running"));
        if (!running)
            QThread::msleep(100);
    }
    if (!running)
        return QStringLiteral("the scheduler did not start: %1").arg(logTail());

    // A PDF file cannot make copies the way a printer does, so CUPS is told to send every copy;
    // and the PDF becomes PostScript through cairo, the one converter here whose PostScript
    // keeps the Chinese text readable in the PDF that CUPS-PDF makes of it.
    QFile driver(QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"));
    // The appended line goes onto a copy of the driver description, which lpadmin then installs
    // from the temporary folder.
    if (!driver.open(QIODevice::ReadOnly) ||
        !writeText(path(QStringLiteral("cups-pdf.ppd")),
                   QString::fromLatin1(driver.readAll()) +
                       QStringLiteral("\n*cupsManualCopies: True\n")))
        return QStringLiteral("could not copy the CUPS-PDF driver description");
    // Each queue is enabled with -E, sent to the cups-pdf backend and given the copied driver
    // description. The loop stops at the first queue lpadmin refuses.
    for (const QString &queue : queues)
        if (const QString why =
                run(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                     QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                     path(QStringLiteral("cups-pdf.ppd")), QStringLiteral("-o"),
                     QStringLiteral("pdftops-renderer-default=pdftocairo")});
            !why.isEmpty())
            return QStringLiteral("lpadmin could not add the queue %1: %2").arg(queue, why);
    if (const QString why =
            run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queues.constLast()});
        !why.isEmpty())
        return QStringLiteral("lpadmin could not make %1 the default: %2")
            .arg(queues.constLast(), why);
    return {};
}

// The folder gets mode 0755, so others can traverse and read it but only the owner can write.
QString ThrowawayCups::writeConfiguration() {
    // The filters run as the user lp and read the spooled files on their way.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
    for (const char *folder : {"etc/ppd", "spool/tmp", "cache", "state", "log", "pdf", "pdfspool"})
        if (!QDir(m_dir.path()).mkpath(QString::fromLatin1(folder)))
            return QStringLiteral("could not make %1").arg(path(QString::fromLatin1(folder)));
    // Mode 01777 makes spool/tmp writable by every user, with the sticky bit, as /tmp is.
    if (chmod(QFile::encodeName(path(QStringLiteral("spool/tmp"))).constData(), 01777) != 0)
        return QStringLiteral("could not open %1 to the filters")
            .arg(path(QStringLiteral("spool/tmp")));

    // cupsd listens only on the socket that server() names, logs at debug level and asks for no
    // authentication.
    const QString cupsd = QStringLiteral("Listen %1\n"
                                         "LogLevel debug\n"
                                         "WebInterface No\n"
                                         "Browsing No\n"
                                         "DefaultAuthType None\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n"
                                         "</Location>\n"
                                         "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                         "  </Limit>\n</Policy>\n")
                              .arg(server());
    // ServerRoot is /etc/cups, which inside the namespace is the bind-mounted temporary etc
    // folder; the spool, cache, state and logs also live in the temporary folder.
    const QString files = QStringLiteral("ServerRoot /etc/cups\n"
                                         "DataDir /usr/share/cups\n"
                                         "ServerBin /usr/lib/cups\n"
                                         "RequestRoot %1/spool\n"
                                         "TempDir %1/spool/tmp\n"
                                         "CacheDir %1/cache\n"
                                         "StateDir %1/state\n"
                                         "AccessLog %1/log/access_log\n"
                                         "ErrorLog %1/log/error_log\n"
                                         "PageLog %1/log/page_log\n")
                              .arg(m_dir.path());
    // Out is the folder that printedFiles lists.
    const QString pdf = QStringLiteral("Out %1/pdf\n"
                                       "Spool %1/pdfspool\n"
                                       "Log %1/log\n"
                                       "Grp root\n")
                            .arg(m_dir.path());
    if (!writeText(path(QStringLiteral("etc/cupsd.conf")), cupsd) ||
        !writeText(path(QStringLiteral("etc/cups-files.conf")), files) ||
        !writeText(path(QStringLiteral("etc/cups-pdf.conf")), pdf))
        return QStringLiteral("could not write the configuration into %1")
            .arg(path(QStringLiteral("etc")));
    return {};
}

// The same socket path serves as cupsd's Listen address and as CUPS_SERVER for the client tools.
QString ThrowawayCups::server() const {
    return path(QStringLiteral("cups.sock"));
}

// Idle means lpstat -o succeeded and listed no pending jobs; a failing lpstat counts as not idle.
bool ThrowawayCups::idle() const {
    QString pending;
    return run(QStringLiteral("lpstat"), {QStringLiteral("-o")}, &pending).isEmpty() &&
           pending.trimmed().isEmpty();
}

// Only .pdf files directly inside the pdf folder are returned, as full paths.
QStringList ThrowawayCups::printedFiles() const {
    QStringList files;
    const QDir folder(path(QStringLiteral("pdf")));
    for (const QString &name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        files << folder.filePath(name);
    return files;
}

// Returns an empty string on success, otherwise the trimmed stderr. A program that fails to start
// or runs past 20 seconds is reported as not finished. out receives stdout even when the program
// fails.
QString ThrowawayCups::run(const QString &program, const QStringList &arguments,
                           QString *out) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), server());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return QStringLiteral("%1 did not finish").arg(program);
    if (out)
        *out = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return {};
}

// Joins all of cupsd.out with the last 2000 bytes of error_log; a file that cannot be opened adds
// nothing.
QString ThrowawayCups::logTail() const {
    QFile log(path(QStringLiteral("log/error_log")));
    QFile out(path(QStringLiteral("log/cupsd.out")));
    QByteArray text;
    if (out.open(QIODevice::ReadOnly))
        text += out.readAll();
    if (log.open(QIODevice::ReadOnly))
        text += log.readAll().right(2000);
    return QString::fromLocal8Bit(text).trimmed();
}
