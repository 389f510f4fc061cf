#include "artwork.h"

#include <QImageReader>
#include <QString>

namespace quindo::artwork {

namespace {

const QString LogoFile = QStringLiteral(":/quindo/logo.png");

}  // namespace

QPixmap logo()
{
    return QPixmap(LogoFile);
}

std::future<QImage> decodingLogo()
{
    return std::async(std::launch::async, [] {
        // A PNG of ours: read as one, without asking the image plugins.
        QImageReader reader(LogoFile, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    });
}

QIcon windowIcon(const char* window)
{
    QIcon icon;
    for (const int size : {32, 16})
        icon.addFile(QStringLiteral(":/quindo/icon_%1_%2.png").arg(QString::fromUtf8(window)).arg(size),
                     QSize(size, size));
    return icon;
}

}  // namespace quindo::artwork
