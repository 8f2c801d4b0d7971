// SPDX-License-Identifier: MIT
#pragma once

// A folder that its user cannot read, for the "cannot be read" cases. Root reads every folder, so
// when the tests run as root, start() runs the program under test as the unprivileged user
// "nobody", from a copy it can reach.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>

#ifdef Q_OS_UNIX
# include <unistd.h>
#endif

class LockedFolder
{
public:
    LockedFolder()
    {
        m_ok = QFile::setPermissions(m_dir.path(),
                                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                             | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                             | QFile::ExeOther)
                && QDir().mkdir(path()) && QFile(path() + "/secret.gif").open(QIODevice::WriteOnly)
                && QFile::setPermissions(path(), {});
    }
    ~LockedFolder()
    {
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    LockedFolder(const LockedFolder &) = delete;
    LockedFolder &operator=(const LockedFolder &) = delete;

    [[nodiscard]] bool isValid() const { return m_ok; }
    [[nodiscard]] QString path() const { return m_dir.filePath("locked"); }
    [[nodiscard]] static bool runAsRoot()
    {
#ifdef Q_OS_UNIX
        return ::geteuid() == 0;
#else
        return false; // setpriv and "nobody" are Linux's
#endif
    }

    // Starts `program`, as "nobody" when running as root, with a home of its own.
    void start(QProcess &process, const QString &program, const QStringList &arguments) const
    {
        QProcessEnvironment environment = process.processEnvironment().isEmpty()
                ? QProcessEnvironment::systemEnvironment()
                : process.processEnvironment();
        environment.insert("HOME", m_dir.path());
        environment.insert("XDG_RUNTIME_DIR", m_dir.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_dir.path());
        if (!runAsRoot()) {
            process.start(program, arguments);
            return;
        }
        const QString copy = m_dir.filePath(QFileInfo(program).fileName());
        QFile::copy(program, copy);
        process.start("setpriv",
                      QStringList{ "--reuid=65534", "--regid=65534", "--clear-groups", "--", copy }
                              + arguments);
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};
