#include "print/core/reportfile.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace print {
namespace {

constexpr quint32 kMagic = 0x52505254; // "RPRT"
constexpr quint16 kVersion = 1;

} // namespace

// In the namespace of the types, where the list streaming operators look for them.
static QDataStream &operator<<(QDataStream &out, const TextStyle &style) {
    return out << style.fontFamily << style.fontSize << style.bold << int(style.alignment)
               << style.frame << style.frameWidth;
}

static QDataStream &operator>>(QDataStream &in, TextStyle &style) {
    int alignment = 0;
    in >> style.fontFamily >> style.fontSize >> style.bold >> alignment >> style.frame >>
        style.frameWidth;
    style.alignment = Qt::Alignment(alignment);
    return in;
}

static QDataStream &operator<<(QDataStream &out, const PreparedText &box) {
    return out << box.rect << box.text << box.style;
}

static QDataStream &operator>>(QDataStream &in, PreparedText &box) {
    return in >> box.rect >> box.text >> box.style;
}

static QDataStream &operator<<(QDataStream &out, const PreparedPage &page) {
    return out << page.size << page.texts;
}

static QDataStream &operator>>(QDataStream &in, PreparedPage &page) {
    return in >> page.size >> page.texts;
}

bool saveReport(const PreparedReport &report, const QString &path, QString *error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream out(&file);
        out.setVersion(QDataStream::Qt_6_4);
        out << kMagic << kVersion << report.pages;
        if (file.commit())
            return true;
    }
    *error = QStringLiteral("无法保存报表文件“%1”:%2").arg(path, file.errorString());
    return false;
}

std::optional<PreparedReport> loadReport(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("无法打开报表文件“%1”:%2").arg(path, file.errorString());
        return std::nullopt;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    PreparedReport report;
    in >> magic >> version;
    if (magic == kMagic && version == kVersion)
        in >> report.pages;
    if (magic != kMagic || version != kVersion || in.status() != QDataStream::Ok) {
        *error = QStringLiteral("“%1”不是本程序保存的报表文件").arg(path);
        return std::nullopt;
    }
    return report;
}

} // namespace print
