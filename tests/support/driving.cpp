/*
 * Drops one kind of offscreen warning from the test log and passes all other messages to the
 * handler installed before.
 */
#include "driving.h"

#include "widgets/fonts.h"

#include <QtGlobal>

namespace {

QtMessageHandler testHandler = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    testHandler(type, context, message);
}

}  // namespace

namespace quindo::test {

void quietOffscreenWarnings()
{
    // Call once only: a second call would make quietOffscreen its own fallback, recursing without
    // end.
    testHandler = qInstallMessageHandler(quietOffscreen);
}

void prepareWidgetTests()
{
    installFontSubstitutes();
    quietOffscreenWarnings();
}

}  // namespace quindo::test
