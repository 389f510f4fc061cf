#include "fake_message_boxes.h"
#include "driving.h"

#include "platform/fonts.h"

#include <QtGlobal>

namespace quindo::test {

MessageAnswer FakeMessageBoxes::show(const QString& text, MessageButtons buttons, const QString& title)
{
    shown_.append({text, buttons, title});
    if (whileOpen)
        whileOpen(shown_.last());
    return answers_.isEmpty() ? MessageAnswer::Ok : answers_.takeFirst();
}

QStringList FakeMessageBoxes::texts() const
{
    QStringList result;
    for (const ShownBox& box : shown_)
        result.append(box.text);
    return result;
}

}  // namespace quindo::test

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
    testHandler = qInstallMessageHandler(quietOffscreen);
}

void prepareWidgetTests()
{
    installFontSubstitutes();
    quietOffscreenWarnings();
}

}  // namespace quindo::test
