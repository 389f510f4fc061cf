/*
 * Turns the text of QUINDO_SEEDS into seeds, entry by entry in the order written, and logs them
 * with a command that names them as plain numbers. A freshly drawn seed can therefore be repeated
 * like a given one. Both public functions ask Qt Test for the current function's name, so they
 * belong inside a running test.
 */
#include "seeds.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

#include <random>

namespace quindo::test {

namespace {

QString program()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

std::uint32_t freshSeed()
{
    static std::random_device entropy;
    return entropy();
}

}  // namespace

std::vector<std::uint32_t> seedsToRun(std::initializer_list<std::uint32_t> shipped)
{
    QString asked = qEnvironmentVariable("QUINDO_SEEDS").trimmed();
    if (asked.isEmpty())
        asked = QStringLiteral("fresh");
    std::vector<std::uint32_t> seeds;
    for (const QString& entry : asked.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString item = entry.trimmed();
        bool number = false;
        // The flag turns false for a negative or too large number, so 4294967296 ends at qFatal
        // instead of wrapping to 0.
        const std::uint32_t seed = item.toUInt(&number);
        // "fresh" counts as 1 and "fresh:3" as 3. toInt() gives 0 for a malformed count, so
        // "fresh:x" and "fresh:0" are refused below.
        int fresh = item == QLatin1String("fresh") ? 1 : 0;
        if (item.startsWith(QLatin1String("fresh:")))
            fresh = item.mid(6).toInt();
        if (number)
            seeds.push_back(seed);
        else if (item == QLatin1String("shipped"))
            seeds.insert(seeds.end(), shipped);
        else if (fresh > 0)
            for (int i = 0; i < fresh; ++i)
                seeds.push_back(freshSeed());
        else
            qFatal("QUINDO_SEEDS: \"%s\" is not a seed, \"shipped\", \"fresh\" or \"fresh:N\"", qPrintable(item));
    }
    QStringList written;
    for (const std::uint32_t seed : seeds)
        written.append(QString::number(seed));
    qInfo("seeds %s (again: QUINDO_SEEDS=%s %s %s)", qPrintable(written.join(QLatin1String(", "))),
          qPrintable(written.join(QLatin1Char(','))), qPrintable(program()), QTest::currentTestFunction());
    return seeds;
}

QString repeatWith(std::uint32_t seed)
{
    // The last three texts go in through one arg() call, so a "%1" inside a data tag is not
    // replaced in turn.
    return QStringLiteral("seed %1; again: QUINDO_SEEDS=%1 %2 \"%3:%4\"")
        .arg(seed)
        .arg(program(), QString::fromUtf8(QTest::currentTestFunction()), QString::fromUtf8(QTest::currentDataTag()));
}

}  // namespace quindo::test
