/*
 * Builds a translator from Qt's own catalogue and reports whether it took effect.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quindo {

bool installQtSpanish(QCoreApplication& app)
{
    // Installing takes no ownership; the parent keeps the translator alive as long as `app`.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace quindo
