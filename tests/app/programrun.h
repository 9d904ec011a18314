#pragma once

#include <QProcess>
#include <QStringList>
#include <QtGlobal>

// The program as a separate process, found through RENTAL_BINARY (set by ctest).
struct ProgramRun {
    int status = -1; // the exit status; -1 when it crashed or hung
    QString out;
    QString err;
};

inline QString programPath() {
    return qEnvironmentVariable("RENTAL_BINARY");
}

// Runs the program file at `program` (a copy of it, say) rather than the built one.
inline ProgramRun
runProgramAt(const QString &program, const QStringList &arguments,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        return run;
    }
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    if (process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    return run;
}

inline ProgramRun
runProgram(const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    return runProgramAt(programPath(), arguments, environment);
}
