#include "DeviceStamp.h"

#include <QFile>
#include <sys/stat.h>

QString DeviceStamp(const QString& path)
{
    struct stat st
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    // A node made anew has another inode and change time, even under the same
    // name and device number.
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_rdev)
        .arg(st.st_ctim.tv_sec)
        .arg(st.st_ctim.tv_nsec);
}
