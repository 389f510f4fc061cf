// Prints the width in pixels (at 96 dots per inch) of a text in a font, as a
// window manager draws a title in it:
//   title_width FAMILY POINTS bold|normal TEXT
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 5) {
        (void)std::fprintf(stderr, "usage: title_width FAMILY POINTS bold|normal TEXT\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    QFont font(QString::fromUtf8(argv[1]));
    font.setPointSizeF(QString::fromUtf8(argv[2]).toDouble());
    font.setBold(QByteArray(argv[3]) == "bold");
    std::printf("%d\n", QFontMetrics(font).horizontalAdvance(QString::fromUtf8(argv[4])));
    return 0;
}
